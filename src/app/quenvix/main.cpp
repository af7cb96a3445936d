// Quenvix.exe: starts a program as another user. A console program; when started hidden,
// its errors are shown in message boxes, since nobody sees its console, unless the dialog
// handed it a report pipe, which then carries the outcome instead.
#include <cstdlib>
#include <exception>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "common/secret_buffer.h"
#include "common/win32/dll_search.h"
#include "common/win32/wide.h"
#include "common/win32/win32_system_error_texts.h"
#include "quenvix/run_quenvix.h"
#include "quenvix/win32/own_command_line_wipe.h"
#include "quenvix/win32/started_hidden.h"
#include "quenvix/win32/win32_elevator.h"
#include "quenvix/win32/win32_logon_starter.h"
#include "quenvix/win32/win32_password_console.h"
#include "quenvix/win32/win32_password_input.h"
#include "quenvix/win32/win32_program_finder.h"
#include "quenvix/win32/win32_report_pipe.h"
#include "quenvix/win32/win32_reporters.h"

int wmain(int argc, wchar_t** argv) {
    quenvix::RestrictDllSearchToSystemFolder();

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
        // This program reads its command line itself: every other copy is only wiped.
        quenvix::WipeOwnCommandLines(argc, argv);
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
