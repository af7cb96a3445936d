#pragma once
// The account environment as Windows answers it: the user name from Windows networking,
// the default logon domain from the Winlogon registry key.
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class Win32AccountQueries final : public AccountQueries {
public:
    // The user the current process runs as; the empty text when Windows gives no answer.
    std::u16string CurrentUserName() override;
    // The Winlogon value DefaultDomainName; the empty text when it is missing, unreadable or
    // larger than 256 UTF-16 units.
    std::u16string DefaultLogonDomain() override;
};

}  // namespace quenvix
