#pragma once
// What Quenvix's run decision needs of the system, as small interfaces: the logon-and-start
// call, waiting for the started program, finding programs and folders, the console for the
// password prompt, standard input for /passwordstdin, where help and errors are shown, the
// system's texts for error codes, and, for /elevate's second stage, the start through the
// consent prompt. The Win32 adapters are in win32/; the tests' fakes record what they are
// handed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/secret_buffer.h"
#include "common/standard_input_password.h"
#include "common/system_error_texts.h"
#include "common/system_result.h"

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
    bool hidden = false;  // STARTF_USESHOWWINDOW with SW_HIDE: a Quenvix that reports in boxes
};

class StartedProgram {
public:
    virtual ~StartedProgram() = default;
    // The program's exit code once it has ended.
    virtual SystemResult<std::uint32_t> WaitForExit() = 0;
};

class LogonStarter {
public:
    virtual ~LogonStarter() = default;
    // The started program, never none when done.
    virtual SystemResult<std::unique_ptr<StartedProgram>> Start(const LogonStart& start, SecretText& commandLine) = 0;
};

class ProgramFinder {
public:
    virtual ~ProgramFinder() = default;
    // The first `fileName` in the system folders and on PATH; never the current folder.
    virtual std::optional<std::u16string> FindOnSearchPath(std::u16string_view fileName) = 0;
    // `path` made full against the current folder; as given when that is not possible.
    virtual std::u16string FullPath(std::u16string_view path) = 0;
    virtual std::u16string CurrentFolder() = 0;
    // The system folder (System32), where cmd.exe for batch files is taken from.
    virtual std::u16string SystemFolder() = 0;
    // The full path of Quenvix's own executable.
    virtual std::u16string OwnExecutable() = 0;
    // True when `path` names an existing file (not a folder) this account can see.
    virtual bool IsFile(std::u16string_view path) = 0;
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

enum class InputRead { Read, Ended, Failed };

// Standard input, for /passwordstdin; the code page its bytes fall back to.
class PasswordInput : public CodePageDecoder {
public:
    // True when standard input is a console rather than a pipe or file.
    virtual bool IsConsole() = 0;
    // Up to `size` bytes into `buffer`, `count` of them; Ended at the end of the input.
    virtual InputRead Read(char* buffer, std::size_t size, std::size_t& count) = 0;
};

// Columns: options and meanings side by side, for a console's fixed-width font.
// OnePerLine: each option with its meaning on a line of its own and no padding, for a
// message box's proportional font.
enum class HelpLayout { Columns, OnePerLine };

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual HelpLayout PreferredHelpLayout() const { return HelpLayout::Columns; }
    virtual void ShowHelp(std::u16string_view text) = 0;
    virtual void ReportError(std::u16string_view text) = 0;
    // A failure with the system's code for it, 0 when there is none; only a report pipe
    // carries the code.
    virtual void ReportFailure(std::u16string_view text, std::uint32_t /*systemCode*/) { ReportError(text); }
    // The program has started; only a report pipe is told.
    virtual void ReportStarted() {}
};

// The pipes of "/report": a Reporter that writes Quenvix's one outcome record to the pipe
// of that handle value (see common/quenvix_report.h) and shows nothing; none when the
// value names no pipe of this process, which then reports as it would without it.
class ReportPipes {
public:
    virtual ~ReportPipes() = default;
    virtual std::unique_ptr<Reporter> Open(std::uint32_t handleValue) = 0;
};

// One elevated start: the file, its parameters exactly as the program is to read them, and
// the working folder, all full paths.
struct ElevatedStart {
    std::u16string_view file;
    const SecretText& parameters;
    std::u16string_view folder;
};

// ShellExecuteExW with the verb "runas" on Windows.
class Elevator {
public:
    virtual ~Elevator() = default;
    // Asks for elevation and starts; blocks while the consent prompt is up. Done with no
    // program when the system handed no process over.
    virtual SystemResult<std::unique_ptr<StartedProgram>> StartElevated(const ElevatedStart& start) = 0;
};

struct QuenvixPorts {
    LogonStarter& starter;
    ProgramFinder& finder;
    PasswordConsole& console;
    PasswordInput& input;
    Reporter& reporter;
    SystemErrorTexts& systemTexts;
    Elevator& elevator;  // for the second stage of /elevate
    ReportPipes& reportPipes;
};

}  // namespace quenvix
