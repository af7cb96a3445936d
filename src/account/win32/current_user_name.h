#pragma once
#include <string>

namespace quenvix {

// The user the current process runs as, as Windows networking names it; the empty text
// when Windows gives no answer. Asks anew on every call.
std::u16string CurrentUserName();

}  // namespace quenvix
