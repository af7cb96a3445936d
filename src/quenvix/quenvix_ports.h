#pragma once
// What Quenvix's run decision needs of the system, as small interfaces: the logon-and-start
// call, waiting for the started program, finding programs and folders, the console for the
// password prompt, where help and errors are shown, and the system's texts for error
// codes. The Win32 adapters are in win32/; the tests' fakes record what they are handed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/secret_text.h"
#include "common/system_error_texts.h"

namespace quenvix {

// The logon options, with the values Windows gives them.
inline constexpr std::uint32_t kLogonWithoutProfile = 0;
inline constexpr std::uint32_t kLogonWithProfile = 1;
inline constexpr std::uint32_t kLogonNetworkCredentialsOnly = 2;

enum class EnvironmentSource { User, Current };

// Everything of one start but the command line, which the call may write into.
struct LogonStart {
    std::u16string_view user;
    std::optional<std::u16string_view> domain;  // none: no domain is passed
    const SecretText& password;
    std::uint32_t logonFlags;
    std::u16string_view application;  // the full path of the program
    std::u16string_view folder;       // the full path of its working folder
    EnvironmentSource environment;
};

struct WaitResult {
    bool ended = false;
    std::uint32_t exitCode = 0;    // when ended
    std::uint32_t systemCode = 0;  // when not
};

class StartedProgram {
public:
    virtual ~StartedProgram() = default;
    virtual WaitResult WaitForExit() = 0;
};

struct LogonStartResult {
    std::unique_ptr<StartedProgram> program;  // none: the logon or the start failed
    std::uint32_t systemCode = 0;             // why, when it failed; 0 when the system gave no reason
};

class LogonStarter {
public:
    virtual ~LogonStarter() = default;
    virtual LogonStartResult Start(const LogonStart& start, SecretText& commandLine) = 0;
};

class ProgramFinder {
public:
    virtual ~ProgramFinder() = default;
    // The first `fileName` in the system folders and on PATH; never the current folder.
    virtual std::optional<std::u16string> FindOnSearchPath(std::u16string_view fileName) = 0;
    // `path` made full against the current folder; as given when that is not possible.
    virtual std::u16string FullPath(std::u16string_view path) = 0;
    virtual std::u16string CurrentFolder() = 0;
};

enum class LineResult { Read, Cancelled, Ended, Failed };

class PasswordConsole {
public:
    virtual ~PasswordConsole() = default;
    // True when a person can answer a prompt: the input is a console and nothing hides it.
    virtual bool CanPrompt() = 0;
    virtual void Write(std::u16string_view text) = 0;
    // Turns the echo of typed characters off; false when it cannot.
    virtual bool HideInput() = 0;
    // Puts the console's input mode back as it was; harmless when nothing was changed.
    virtual void RestoreInput() = 0;
    // One line without its line break.
    virtual LineResult ReadLine(SecretText& line) = 0;
};

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void ShowHelp(std::u16string_view text) = 0;
    virtual void ReportError(std::u16string_view text) = 0;
};

struct QuenvixPorts {
    LogonStarter& starter;
    ProgramFinder& finder;
    PasswordConsole& console;
    Reporter& reporter;
    SystemErrorTexts& systemTexts;
};

}  // namespace quenvix
