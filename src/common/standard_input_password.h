#pragma once
// The password as it travels on Quenvix's standard input: written there by the dialog,
// or by a script (echo %PW%| Quenvix /user bob /passwordstdin prog), and read back by
// Quenvix. The rules, both ends:
// - a NUL anywhere makes the bytes no text: the logon call would end the password there;
// - one UTF-8 byte-order mark at the very start (which editors write) is not part of it;
// - one line end at the very end, CR LF or LF, is not part of the password;
// - bytes that are well-formed UTF-8 are UTF-8; any others are text in the console's code
//   page, which is what the Command Prompt's echo writes.
// The dialog writes UTF-8 and always one CR LF, and a byte-order mark of its own before a
// password that begins with one, so every password, one that ends in a CR or LF of its
// own included, comes back exactly as typed.
#include <cstddef>
#include <string_view>

#include "common/secret_buffer.h"

namespace quenvix {

// More than this is no password: reading stops there rather than fill the memory.
inline constexpr std::size_t kMaxPasswordInputBytes = std::size_t{256} * 1024;

// What the dialog writes: UTF-8 of `password` (a lone surrogate as its own three bytes,
// since an edit box can hold one) and one CR LF.
SecretBytes EncodePasswordInput(std::u16string_view password);

class CodePageDecoder {
public:
    virtual ~CodePageDecoder() = default;
    // `bytes` as text in the console's code page; false when they are no such text.
    virtual bool DecodeCodePage(std::string_view bytes, SecretText& text) = 0;
};

// The password that `bytes` hold by the rules above; false, with `password` empty, when
// the bytes hold a NUL or are neither UTF-8 nor text of the code page.
bool DecodePasswordInput(std::string_view bytes, CodePageDecoder& codePage, SecretText& password);

}  // namespace quenvix
