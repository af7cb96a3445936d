#pragma once
// Starting one process from a command line, the one thing the launch action does to the
// outside world.
#include <cstdint>
#include <string>

#include "common/runtime_error.h"
#include "common/secret_bytes.h"
#include "common/secret_text.h"

namespace quenvix {

enum class ShowMode : int { Hidden = 0, Normal = 1 };

// The program named by the request, or the run-as tool, which the starter finds itself.
enum class StartTarget { Program, Quenvix };

// Raised when a process cannot be started: what was to be started and why not.
class StartFailure : public RuntimeError {
public:
    StartFailure(std::u16string what, std::uint32_t systemCode, std::u16string reason)
        : RuntimeError(kErrorFileNotFound),
          what_(std::move(what)),
          systemCode_(systemCode),
          reason_(std::move(reason)) {}
    const std::u16string& What() const noexcept { return what_; }  // e.g. the program's name
    std::uint32_t SystemCode() const noexcept { return systemCode_; }
    const std::u16string& Reason() const noexcept { return reason_; }  // Japanese, for the user

private:
    std::u16string what_;
    std::uint32_t systemCode_;
    std::u16string reason_;
};

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts `commandLine` and returns at once; throws StartFailure when it cannot.
    // The command line may hold a password: the starter keeps no copy of it.
    virtual void Start(StartTarget target, SecretText& commandLine, ShowMode mode) = 0;
    // True when the Quenvix.exe that a start of StartTarget::Quenvix runs is this
    // project's own (by its version record), which reads the password from its standard
    // input; false for any other program of that name, and when there is none.
    virtual bool QuenvixReadsPasswordFromInput() = 0;
    // Start, with `input` written to the process's standard input, a pipe that is the one
    // handle it inherits, and closed once written.
    virtual void StartWithInput(StartTarget target, SecretText& commandLine, ShowMode mode,
                                const SecretBytes& input) = 0;
};

}  // namespace quenvix
