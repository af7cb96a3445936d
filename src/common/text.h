#pragma once
// Small text helpers on UTF-16 texts, one code unit a character, exact comparisons.
#include <string>
#include <string_view>

namespace quenvix {

// Removes the spaces U+0020 at both ends; tabs and other blanks stay.
std::u16string_view TrimSpaces(std::u16string_view text) noexcept;

// Replaces every occurrence of `from` (non-empty), scanning left to right and never
// rescanning what was inserted.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

// A system message read without its inserts filled in ("%1 is not a valid ..."): "%1"
// becomes `name`, every other insert ("%2", "%3!s!") is removed; the rest stays.
std::u16string FillSystemTextInserts(std::u16string_view text, std::u16string_view name);

}  // namespace quenvix
