#pragma once
// Where the Windows side meets a failing Win32 call: an exception that carries the
// Windows error code and the name of what failed, and the system's text for a code.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quenvix {

class Win32Error : public std::runtime_error {
public:
    Win32Error(const char* operation, std::uint32_t code);
    std::uint32_t Code() const noexcept { return code_; }

private:
    std::uint32_t code_;
};

// Throws Win32Error with GetLastError() for `operation`.
[[noreturn]] void ThrowLastError(const char* operation);

// The system's description of a Windows error code, in Japanese where the system has it,
// without the trailing line break; never empty.
std::u16string SystemErrorText(std::uint32_t code);

}  // namespace quenvix
