#pragma once

#include "masterdata/AccountForm.h"

namespace masterdata {

// The supplier form: the customer form without sites, search and key jump.
class frmSpaks final : public AccountForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSpaks)

public:
    explicit frmSpaks(DatabaseSource database, QWidget *parent = nullptr);
};

} // namespace masterdata
