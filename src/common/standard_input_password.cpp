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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

SecretBytes EncodePasswordInput(std::u16string_view password) {
    SecretBytes bytes;
    // One buffer of the final size: no smaller one is left behind with part of the password.
    bytes.Reserve(3 * password.size() + kByteOrderMark.size() + 2);
    // The reader drops one mark at the start: a password that begins with one gets another.
    if (password.starts_with(u'\uFEFF')) {
        for (const char byte : kByteOrderMark) bytes.Append(byte);
    }
    EncodeUtf8(password, [&bytes](char byte) { bytes.Append(byte); });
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
