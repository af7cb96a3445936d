// Quenvix.exe: starts a program as another user. A console program; when the dialog
// starts it hidden, its errors are shown in message boxes, since nobody sees its console.
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "common/secret_text.h"
#include "common/win32/dll_search.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "runas/run_as.h"
#include "runas/win32/console_password_input.h"
#include "runas/win32/logon_process_starter.h"
#include "runas/win32/reporters.h"
#include "runas/win32/started_hidden.h"
#include "runas/win32/windows_program_locator.h"

namespace {

class Win32SystemErrorTexts final : public quenvix::SystemErrorTexts {
public:
    std::u16string TextOf(std::uint32_t code) override { return quenvix::SystemErrorText(code); }
};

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
    quenvix::StandardStreamReporter streams;
    quenvix::MessageBoxReporter boxes;
    quenvix::Reporter& reporter =
        quenvix::ReportsInMessageBoxes(hidden) ? static_cast<quenvix::Reporter&>(boxes) : streams;
    try {
        std::vector<quenvix::SecretText> arguments;
        {
            quenvix::SecretText commandLine{std::u16string_view(quenvix::AsUtf16(GetCommandLineW()))};
            arguments = quenvix::SplitWindowsArguments(commandLine.View());
        }
        quenvix::LogonProcessStarter starter;
        quenvix::WindowsProgramLocator locator;
        quenvix::ConsolePasswordInput console(hidden);
        Win32SystemErrorTexts systemTexts;
        return static_cast<int>(quenvix::RunQuenvix(arguments, {starter, locator, console, reporter, systemTexts}));
    } catch (const std::exception&) {
        // Only running out of memory gets here; what failed may hold the password, so
        // the message names nothing of the command line.
        reporter.ReportError(u"予期しないエラーのため、起動できませんでした。");
        return static_cast<int>(quenvix::kExitStartFailed);
    }
}
