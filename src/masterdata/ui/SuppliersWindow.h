#pragma once

#include "masterdata/ui/AccountForm.h"

namespace masterdata {

// The supplier form: the customer form without sites, search and key jump.
class SuppliersWindow final : public AccountForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuppliersWindow)

public:
    explicit SuppliersWindow(DatabaseSource database, QWidget *parent = nullptr);
};

} // namespace masterdata
