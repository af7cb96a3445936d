#pragma once
// UTF-8 for failure messages, by the programs' own encoder.
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "common/win32/wide.h"

namespace quenvix::e2e {

inline std::string Narrow(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string_view(AsUtf16(text.data()), text.size()));
}

}  // namespace quenvix::e2e
