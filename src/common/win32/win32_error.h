#pragma once
// Where the Windows side meets a failing Win32 call: an exception that carries the
// Windows error code, the name of what failed and the system's text for the code.
#include <cstdint>
#include <string>

#include "common/system_error.h"

namespace quenvix {

// The system's description of a Windows error code, in Japanese where the system has it,
// without the trailing line break; never empty.
std::u16string SystemErrorText(std::uint32_t code);

class Win32Error : public SystemError {
public:
    // `operation` is a string literal naming the call that failed.
    Win32Error(const char* operation, std::uint32_t code) : SystemError(operation, code, SystemErrorText(code)) {}
};

// Throws Win32Error with GetLastError() for `operation`.
[[noreturn]] void ThrowLastError(const char* operation);

}  // namespace quenvix
