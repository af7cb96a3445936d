#pragma once
// UTF-8 to UTF-16: the 8-bit texts the program meets (what() of a standard exception)
// become texts to show.
#include <string>
#include <string_view>

namespace quenvix {

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace quenvix
