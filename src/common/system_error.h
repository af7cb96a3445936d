#pragma once
// A call to the operating system that failed: the name of what failed, the system's error
// code and the system's own description of it, in the user's language. The Windows side
// throws it (Win32Error); the portable core reports it without knowing Windows.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quenvix {

// The Windows error codes that the core itself tells apart; the Windows side checks each
// against <windows.h>. The numbered run-time errors are in runtime_error::.
namespace system_error {
inline constexpr std::uint32_t kFileNotFound = 2;
inline constexpr std::uint32_t kPathNotFound = 3;
inline constexpr std::uint32_t kAccessDenied = 5;
inline constexpr std::uint32_t kInvalidHandle = 6;
inline constexpr std::uint32_t kBadExeFormat = 193;
inline constexpr std::uint32_t kDirectory = 267;  // the directory name is invalid
inline constexpr std::uint32_t kElevationRequired = 740;
inline constexpr std::uint32_t kServiceDisabled = 1058;
inline constexpr std::uint32_t kServiceNotActive = 1062;
inline constexpr std::uint32_t kNoAssociation = 1155;
inline constexpr std::uint32_t kCancelled = 1223;  // the user said no, at the consent prompt too
inline constexpr std::uint32_t kLogonFailure = 1326;
inline constexpr std::uint32_t kAccountRestriction = 1327;
inline constexpr std::uint32_t kLogonTypeNotGranted = 1385;
}  // namespace system_error

class SystemError : public std::runtime_error {
public:
    SystemError(const char* operation, std::uint32_t code, std::u16string description)
        : std::runtime_error(std::string(operation) + " failed with system error " + std::to_string(code)),
          operation_(operation),
          code_(code),
          description_(std::move(description)) {}

    // A string literal: the function that failed.
    const char* Operation() const noexcept { return operation_; }
    std::uint32_t Code() const noexcept { return code_; }
    const std::u16string& Description() const noexcept { return description_; }

private:
    const char* operation_;
    std::uint32_t code_;
    std::u16string description_;
};

}  // namespace quenvix
