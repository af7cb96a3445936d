#include "common/standard_input_password.h"

#include <cstdint>

#include "common/utf8.h"

namespace quenvix {
namespace {

// UTF-8, strictly (no overlong forms, nothing past U+10FFFF), except that a surrogate
// code point in three bytes is taken as that one UTF-16 unit, as the dialog writes a lone
// one. False at the first byte that breaks the rules.
bool DecodeUtf8(std::string_view bytes, SecretText& text) {
    text.Reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence sequence = DecodeUtf8Sequence(bytes, true);
        if (sequence.length == 0) return false;
        AppendAsUtf16(sequence.codePoint, [&text](char16_t unit) { text.Append(unit); });
        bytes.remove_prefix(sequence.length);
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsHighSurrogate(char16_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

SecretBytes EncodePasswordInput(std::u16string_view password) {
    SecretBytes bytes;
    // One buffer of the final size: no smaller one is left behind with part of the password.
    bytes.Reserve(3 * password.size() + kByteOrderMark.size() + 2);
    // The reader drops one mark at the start: a password that begins with one gets another.
    if (password.starts_with(u'\uFEFF')) PutUtf8(bytes, 0xFEFFU);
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
    if (bytes.find('\0') != std::string_view::npos) return false;
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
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
