#pragma once
// The program of a run-as start: where it is looked for, and the command line it gets.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/secret_text.h"

namespace quenvix {

// The most characters CreateProcessWithLogonW takes in a command line, by its
// documentation; the terminating NUL not counted.
inline constexpr std::size_t kMaxLogonCommandLine = 1024;

// True when `program` names a folder (".\setup.exe", "C:\x\y.exe", "C:y.exe", a UNC
// path): it is then used as given, never searched for.
bool NamesFolder(std::u16string_view program) noexcept;

// `name` with ".exe" added when its last component has no extension.
std::u16string WithDefaultExtension(std::u16string_view name);

// The program as given, then each argument, each quoted so that the program's argv gives
// back exactly that text.
SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments);

}  // namespace quenvix
