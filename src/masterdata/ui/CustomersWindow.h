#pragma once

#include "masterdata/ui/AccountForm.h"

namespace masterdata {

// The customer form, with the customer's sites.
class CustomersWindow final : public AccountForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomersWindow)

public:
    explicit CustomersWindow(DatabaseSource database, QWidget *parent = nullptr);
};

} // namespace masterdata
