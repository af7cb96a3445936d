#pragma once
// What Quenvix says of a token before the program that is none of its switches. Only
// what stands before the first ':' or '=' is named, and of a spelling of the password
// switch only that spelling: the rest may be a password typed after the wrong name. The
// text points at the switch that was probably meant.
#include <span>
#include <string>
#include <string_view>

namespace quenvix {

struct OptionName {
    std::u16string_view name;  // lower case, as "/noprofile"
    bool takesValue;
};

// The problem text for `token`, which begins with '/' or '-' and is none of `options`
// (which leave out the help's one-character aliases, which anything short is near).
// `passwordSpelling` is the spelling of the password switch that `token` begins with
// ("/PASSWORD", "--password"), or empty.
std::u16string UnknownOptionText(std::u16string_view token, std::u16string_view passwordSpelling,
                                 std::span<const OptionName> options);

}  // namespace quenvix
