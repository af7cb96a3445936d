#pragma once
// How a Windows program splits its command line into arguments: the rules that
// CommandLineToArgvW and the C runtime follow, and that AppendArgument quotes for.
#include <string_view>
#include <vector>

#include "common/secret_buffer.h"

namespace quenvix {

// The two common parsers differ in two places. On "" inside a quoted stretch both read a
// literal quote, but the C runtime (since 2008) stays inside the quotes and
// CommandLineToArgvW leaves them. For the program, the C runtime lets quotes toggle until
// a blank outside them; CommandLineToArgvW ends a program that begins with a quote at the
// next quote, and any other at the first blank, its quotes ordinary characters.
enum class DoubleQuoteRule { CRuntime, CommandLineToArgvW };

// argv of `commandLine`, program first. The program knows no escapes; a line that begins
// with a blank gives an empty program. Any argument may be a password, so each is a
// SecretText, built without leaving copies behind.
std::vector<SecretText> SplitWindowsArguments(std::u16string_view commandLine,
                                              DoubleQuoteRule rule = DoubleQuoteRule::CommandLineToArgvW);

}  // namespace quenvix
