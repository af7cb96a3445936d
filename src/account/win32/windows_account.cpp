#include "account/win32/windows_account.h"

#include "account/win32/current_user_name.h"
#include "account/win32/default_logon_domain.h"

namespace quenvix {

std::u16string WindowsAccount::CurrentUserName() { return quenvix::CurrentUserName(); }
std::u16string WindowsAccount::DefaultLogonDomain() { return quenvix::DefaultLogonDomain(); }

}  // namespace quenvix
