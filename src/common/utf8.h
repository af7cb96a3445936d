#pragma once
// UTF-8 and UTF-16: the 8-bit texts the program meets (what() of a standard exception, a
// password on standard input) become UTF-16 texts, and a password the dialog hands on
// becomes UTF-8.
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

// `codePoint` as its one to four UTF-8 bytes, each handed to `append`.
template <typename Append>
void AppendAsUtf8(std::uint32_t codePoint, Append&& append) {
    if (codePoint < 0x80U) {
        append(static_cast<char>(codePoint));
    } else if (codePoint < 0x800U) {
        append(static_cast<char>(0xC0U | (codePoint >> 6)));
        append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000U) {
        append(static_cast<char>(0xE0U | (codePoint >> 12)));
        append(static_cast<char>(0x80U | ((codePoint >> 6) & 0x3FU)));
        append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        append(static_cast<char>(0xF0U | (codePoint >> 18)));
        append(static_cast<char>(0x80U | ((codePoint >> 12) & 0x3FU)));
        append(static_cast<char>(0x80U | ((codePoint >> 6) & 0x3FU)));
        append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

// `text` as UTF-8, each byte handed to `append`: a surrogate pair as the one code point it
// makes, a lone surrogate (an edit box can hold one) as its own three bytes.
template <typename Append>
void EncodeUtf8(std::u16string_view text, Append&& append) {
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t codePoint = text[i];
        if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
            codePoint = 0x10000U + ((codePoint - 0xD800U) << 10) + (text[i + 1] - 0xDC00U);
            ++i;
        }
        AppendAsUtf8(codePoint, append);
    }
}

// EncodeUtf8 into a plain string, for texts that hold no secret.
std::string Utf16ToUtf8(std::u16string_view text);

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace quenvix
