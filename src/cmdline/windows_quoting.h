#pragma once
// Writing arguments into a command line so that a Windows program splits them back by
// the rules of windows_arguments.h: one function for values the user may have quoted
// already, one for values that must arrive exactly.
#include <cstddef>
#include <string_view>

#include "common/secret_buffer.h"

namespace quenvix {

// Appends `value` as one argument: unchanged when it is not empty and holds no space,
// tab, line feed, vertical tab or double quote, or already stands in one pair of double
// quotes with no other quote inside; otherwise quoted by the rules Windows programs parse
// (the empty value becomes "").
void AppendArgument(SecretText& commandLine, std::u16string_view value);

// How many characters AppendArgument appends for `value`.
std::size_t ArgumentLength(std::u16string_view value);

// Appends `value` so that it parses back to exactly `value`: unchanged when it needs no
// quotes, otherwise quoted, also when it already stands in quotes of its own.
void AppendExactArgument(SecretText& commandLine, std::u16string_view value);

// How many characters AppendExactArgument appends for `value`.
std::size_t ExactArgumentLength(std::u16string_view value);

}  // namespace quenvix
