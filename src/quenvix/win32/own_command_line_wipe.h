#pragma once
// Quenvix's command line may hold the password (/password). Once it is split into the
// arguments, which wipe themselves, every other copy that the process holds is blanked:
// the C runtimes' argv and command lines, the ANSI one of GetCommandLineA, and the one
// GetCommandLineW returns, which is the one other processes read.
namespace quenvix {

// Blanks, in place and keeping their lengths, the runtimes' argv (and `argv`, the copy
// handed to wmain) and, in every command line, all that follows the program's path.
void WipeOwnCommandLines(int argc, wchar_t** argv) noexcept;

}  // namespace quenvix
