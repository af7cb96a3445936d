#pragma once
// CommandLineToArgvW of shell32, the way Windows itself splits a command line.
#include <string>
#include <string_view>
#include <vector>

namespace quenvix::test {

std::vector<std::u16string> CommandLineToArguments(std::u16string_view commandLine);

// What the options and the program parse into when nothing stands before them but a
// plain program name.
std::vector<std::u16string> TailArguments(std::u16string_view options, std::u16string_view program);

}  // namespace quenvix::test
