#pragma once
// UTF-8 to UTF-16: the 8-bit texts the program meets (what() of a standard exception, a
// password on standard input) become UTF-16 texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quenvix {

struct Utf8Sequence {
    std::uint32_t codePoint = 0;
    std::size_t length = 0;  // in bytes; 0 when no well-formed sequence begins there
};

// The sequence that begins `bytes`, if it is well formed: no overlong form, nothing past
// U+10FFFF, and a surrogate code point only when `allowSurrogates`.
Utf8Sequence DecodeUtf8Sequence(std::string_view bytes, bool allowSurrogates) noexcept;

// `codePoint` as its one or two UTF-16 units, each handed to `append`.
template <typename Append>
void AppendAsUtf16(std::uint32_t codePoint, Append&& append) {
    if (codePoint < 0x10000U) {
        append(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000U;
    append(static_cast<char16_t>(0xD800U + (codePoint >> 10)));
    append(static_cast<char16_t>(0xDC00U + (codePoint & 0x3FFU)));
}

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace quenvix
