#include "common/standard_input_password.h"

#include <cstdint>

namespace quenvix {
namespace {

bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

void AppendUnit(SecretText& text, std::uint32_t codePoint) {
    if (codePoint < 0x10000U) {
        text.Append(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000U;
    text.Append(static_cast<char16_t>(0xD800U + (codePoint >> 10)));
    text.Append(static_cast<char16_t>(0xDC00U + (codePoint & 0x3FFU)));
}

// UTF-8, strictly (no overlong forms, nothing past U+10FFFF), except that a surrogate
// code point in three bytes is taken as that one UTF-16 unit, as the dialog writes a lone
// one. False at the first byte that breaks the rules.
bool DecodeUtf8(std::string_view bytes, SecretText& text) {
    text.Reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80U) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            codePoint = lead & 0x1FU;
            minimum = 0x80U;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            codePoint = lead & 0x0FU;
            minimum = 0x800U;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            codePoint = lead & 0x07U;
            minimum = 0x10000U;
        } else {
            return false;
        }
        if (bytes.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(next)) return false;
            codePoint = (codePoint << 6) | (next & 0x3FU);
        }
        if (codePoint < minimum || codePoint > 0x10FFFFU) return false;
        AppendUnit(text, codePoint);
        i += length;
    }
    return true;
}

void PutUtf8(SecretBytes& bytes, std::uint32_t codePoint) {
    if (codePoint < 0x80U) {
        bytes.Append(static_cast<char>(codePoint));
    } else if (codePoint < 0x800U) {
        bytes.Append(static_cast<char>(0xC0U | (codePoint >> 6)));
        bytes.Append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000U) {
        bytes.Append(static_cast<char>(0xE0U | (codePoint >> 12)));
        bytes.Append(static_cast<char>(0x80U | ((codePoint >> 6) & 0x3FU)));
        bytes.Append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        bytes.Append(static_cast<char>(0xF0U | (codePoint >> 18)));
        bytes.Append(static_cast<char>(0x80U | ((codePoint >> 12) & 0x3FU)));
        bytes.Append(static_cast<char>(0x80U | ((codePoint >> 6) & 0x3FU)));
        bytes.Append(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

bool IsHighSurrogate(char16_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

SecretBytes EncodePasswordInput(std::u16string_view password) {
    SecretBytes bytes;
    // One buffer of the final size: no smaller one is left behind with part of the password.
    bytes.Reserve(3 * password.size() + 2);
    for (std::size_t i = 0; i < password.size(); ++i) {
        std::uint32_t codePoint = password[i];
        if (IsHighSurrogate(password[i]) && i + 1 < password.size() && IsLowSurrogate(password[i + 1])) {
            codePoint = 0x10000U + ((codePoint - 0xD800U) << 10) + (password[i + 1] - 0xDC00U);
            ++i;
        }
        PutUtf8(bytes, codePoint);
    }
    bytes.Append("\r\n");
    return bytes;
}

bool DecodePasswordInput(std::string_view bytes, CodePageDecoder& codePage, SecretText& password) {
    password.Wipe();
    if (bytes.ends_with("\r\n")) {
        bytes.remove_suffix(2);
    } else if (bytes.ends_with('\n')) {
        bytes.remove_suffix(1);
    }
    if (DecodeUtf8(bytes, password)) return true;
    password.Wipe();
    if (codePage.DecodeCodePage(bytes, password)) return true;
    password.Wipe();
    return false;
}

}  // namespace quenvix
