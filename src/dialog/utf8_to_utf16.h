#pragma once
// Turns the 8-bit text of a standard exception (ASCII or UTF-8) into a text to show.
#include <string>
#include <string_view>

namespace quenvix {

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace quenvix
