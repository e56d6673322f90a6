#pragma once

#include "masterdata/AccountForm.h"

namespace masterdata {

// The customer form, with the customer's sites.
class frmAccounts final : public AccountForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAccounts)

public:
    explicit frmAccounts(DatabaseSource database, QWidget *parent = nullptr);
};

} // namespace masterdata
