#pragma once
// The account environment as Windows answers it.
#include "account/account_queries.h"

namespace quenvix {

class WindowsAccount final : public AccountQueries {
public:
    std::u16string CurrentUserName() override;
    std::u16string DefaultLogonDomain() override;
};

}  // namespace quenvix
