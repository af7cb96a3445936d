#pragma once
// Splits a text into tokens at delimiter characters, keeping quoted stretches (and their
// quote characters) inside the tokens. A character is one UTF-16 code unit and every
// comparison is exact.
//
// It is a general splitter, whose delimiters and quotes are arguments of any of three
// kinds, although its one caller passes the same two sets every time: the launch request
// parser relies on this exact contract (the tokens keep their quotes, a quote opens only
// at the start of a token), and keeping the splitter general keeps that contract in one
// place, testable on its own, rather than folded into the parser.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quenvix {

// A set of one-character texts, given as nothing (the default), one text, or an array.
// Elements that are empty or longer than one character match nothing; an array without
// elements counts as not given.
using CharSetArgument = std::variant<std::monostate, std::u16string, std::vector<std::u16string>>;

// Number of elements of `value` in dimension `dimension` (from 1). Throws RuntimeError 13
// when `value` is not an array, 9 when `dimension` <= 0; 0 for any other dimension, and 0
// when the count does not fit an int32.
std::int32_t DimensionLength(const CharSetArgument& value, std::int32_t dimension);

// Fills `tokens` (emptied first) with the tokens of `text` and returns their count.
// Only the spaces U+0020 at both ends are trimmed before the scan. Default delimiter: the
// space; default quote: the double quotation mark. A character in both sets delimits. A
// quote opens only at the start of a token and only the opening character closes it.
std::int32_t SplitTokens(std::u16string text, std::vector<std::u16string>& tokens,
                         const CharSetArgument& delimiters = {}, const CharSetArgument& quotes = {});

}  // namespace quenvix
