// Quenvix.exe: starts a program as another user. A console program; when started hidden,
// its errors are shown in message boxes, since nobody sees its console, unless the dialog
// handed it a report pipe, which then carries the outcome instead.
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "common/secret_text.h"
#include "common/win32/dll_search.h"
#include "common/win32/wide.h"
#include "common/win32/win32_system_error_texts.h"
#include "quenvix/run_quenvix.h"
#include "quenvix/win32/started_hidden.h"
#include "quenvix/win32/win32_elevator.h"
#include "quenvix/win32/win32_logon_starter.h"
#include "quenvix/win32/win32_password_console.h"
#include "quenvix/win32/win32_password_input.h"
#include "quenvix/win32/win32_program_finder.h"
#include "quenvix/win32/win32_report_pipe.h"
#include "quenvix/win32/win32_reporters.h"

namespace {

template <typename Char>
void WipeEach(int argc, Char** argv) noexcept {
    for (int i = 0; argv != nullptr && i < argc; ++i) {
        if (argv[i] != nullptr) quenvix::WipeBytes(argv[i], std::char_traits<Char>::length(argv[i]) * sizeof(Char));
    }
}

// The C runtime's argv holds the password too; this program reads the command line
// itself, so the runtime's copies are only wiped: the argv handed to wmain, and the
// runtime's own wide and narrow ones (MinGW-w64's start-up code hands wmain a copy).
void WipeRuntimeArguments(int argc, wchar_t** argv) noexcept {
    WipeEach(argc, argv);
    if (__wargv != argv) WipeEach(__argc, __wargv);
    WipeEach(__argc, __argv);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    quenvix::RestrictDllSearchToSystemFolder();
    WipeRuntimeArguments(argc, argv);

    const bool hidden = quenvix::WasStartedHidden();
    quenvix::Win32StreamReporter streams;
    quenvix::Win32MessageBoxReporter boxes;
    quenvix::Reporter& reporter =
        quenvix::ReportsInMessageBoxes(hidden) ? static_cast<quenvix::Reporter&>(boxes) : streams;
    try {
        std::vector<quenvix::SecretText> arguments;
        {
            quenvix::SecretText commandLine{std::u16string_view(quenvix::AsUtf16(GetCommandLineW()))};
            arguments = quenvix::SplitWindowsArguments(commandLine.View());
        }
        quenvix::Win32LogonStarter starter;
        quenvix::Win32ProgramFinder finder;
        quenvix::Win32PasswordConsole console(hidden);
        quenvix::Win32PasswordInput input;
        quenvix::Win32SystemErrorTexts systemTexts;
        quenvix::Win32Elevator elevator;
        quenvix::Win32ReportPipes reportPipes;
        return static_cast<int>(quenvix::RunQuenvix(
            arguments, {starter, finder, console, input, reporter, systemTexts, elevator, reportPipes}));
    } catch (const std::exception&) {
        // Only running out of memory gets here; what failed may hold the password, so
        // the message names nothing of the command line.
        reporter.ReportError(u"予期しないエラーのため、起動できませんでした。");
        return static_cast<int>(quenvix::kExitStartFailed);
    }
}
