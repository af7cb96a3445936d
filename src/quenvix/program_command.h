#pragma once
// The program of a run-as start: the command line it gets.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/secret_text.h"

namespace quenvix {

// The most characters CreateProcessWithLogonW takes in a command line, by its
// documentation; the terminating NUL not counted.
inline constexpr std::size_t kMaxLogonCommandLine = 1024;

// The program as given, then each argument, each quoted so that the program's argv gives
// back exactly that text.
SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments);

}  // namespace quenvix
