#pragma once
// Small text helpers on UTF-16 texts, one code unit a character, exact comparisons.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quenvix {

// A-Z lower-cased, every other character as it is: switch names and file extensions are
// matched this way, never by the locale's rules.
constexpr char16_t LowerCaseAscii(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// The pieces in one buffer, in order; also spares GCC 12 its false -Wrestrict on a literal
// added to a string.
std::u16string Join(std::initializer_list<std::u16string_view> pieces);

// Removes the spaces U+0020 at both ends; tabs and other blanks stay.
std::u16string_view TrimSpaces(std::u16string_view text) noexcept;

// Replaces every occurrence of `from` (non-empty), scanning left to right and never
// rescanning what was inserted.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

// `text` in Japanese corner brackets, 「text」: how a message names a program, a folder or
// an account.
std::u16string CornerQuoted(std::u16string_view text);

// The one way a number becomes text: decimal digits, as in error codes ("1326").
std::u16string NumberText(std::uint64_t value);

// Digits in groups of three, the way Japanese texts write counts ("32,767").
std::u16string GroupedNumberText(std::uint64_t value);

// A system message read without its inserts filled in ("%1 is not a valid ..."): "%1"
// becomes `name`, every other insert ("%2", "%3!s!") is removed; the rest stays.
std::u16string FillSystemTextInserts(std::u16string_view text, std::u16string_view name);

}  // namespace quenvix
