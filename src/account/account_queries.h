#pragma once
// What the dialog asks of the account environment. Every failure is the empty text;
// nothing is cached, so each call asks anew.
#include <string>

namespace quenvix {

class AccountQueries {
public:
    virtual ~AccountQueries() = default;
    virtual std::u16string CurrentUserName() = 0;
    virtual std::u16string DefaultLogonDomain() = 0;
};

}  // namespace quenvix
