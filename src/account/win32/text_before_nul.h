#pragma once
#include <string>
#include <string_view>

namespace quenvix {

// A filled output buffer up to its first NUL, or the whole buffer when it holds none.
inline std::u16string TextBeforeNul(std::u16string_view buffer) {
    return std::u16string(buffer.substr(0, buffer.find(u'\0')));
}

}  // namespace quenvix
