#pragma once
#include <string>

namespace quenvix {

// The machine's default logon domain, the Winlogon value DefaultDomainName; the empty
// text when it is missing, unreadable or larger than 256 UTF-16 units. Read anew on
// every call.
std::u16string DefaultLogonDomain();

}  // namespace quenvix
