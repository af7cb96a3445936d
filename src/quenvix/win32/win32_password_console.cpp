#include "quenvix/win32/win32_password_console.h"

#include <atomic>

#include "common/win32/windows_headers.h"
#include "quenvix/run_quenvix.h"
#include "quenvix/win32/console_text.h"

namespace quenvix {
namespace {

// The input mode to put back, shared with the control handler, which Windows calls on a
// thread of its own; zero while the echo is on.
std::atomic<HANDLE> hiddenInput{nullptr};
std::atomic<DWORD> savedMode{0};

void PutBackMode() noexcept {
    if (const HANDLE input = hiddenInput.exchange(nullptr)) SetConsoleMode(input, savedMode.load());
}

// Ctrl+C or Ctrl+Break at the prompt end the program with "nothing started" (the default
// handler's exit code differs between systems), closing the console as usual; never with
// the echo left off in the console that the user goes on typing into.
BOOL WINAPI RestoreOnControlEvent(DWORD event) noexcept {
    PutBackMode();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(kExitStartFailed);
    return FALSE;
}

HANDLE StandardInput() noexcept { return GetStdHandle(STD_INPUT_HANDLE); }

}  // namespace

bool Win32PasswordConsole::CanPrompt() {
    DWORD mode = 0;
    return !startedHidden_ && GetConsoleMode(StandardInput(), &mode) != FALSE;
}

void Win32PasswordConsole::Write(std::u16string_view text) {
    if (!screen_) {
        const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
        if (screen != INVALID_HANDLE_VALUE) screen_.Reset(screen);
    }
    WriteText(screen_ ? screen_.Get() : GetStdHandle(STD_ERROR_HANDLE), text);
}

bool Win32PasswordConsole::HideInput() {
    const HANDLE input = StandardInput();
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode)) return false;
    savedMode = mode;
    hiddenInput = input;
    SetConsoleCtrlHandler(RestoreOnControlEvent, TRUE);
    const DWORD hidden = (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT;
    if (!SetConsoleMode(input, hidden)) {
        RestoreInput();
        return false;
    }
    return true;
}

void Win32PasswordConsole::RestoreInput() {
    PutBackMode();
    SetConsoleCtrlHandler(RestoreOnControlEvent, FALSE);
}

LineResult Win32PasswordConsole::ReadLine(SecretText& line) {
    const HANDLE input = StandardInput();
    wchar_t buffer[128];
    LineResult result = LineResult::Ended;
    for (bool done = false; !done;) {
        DWORD read = 0;
        if (!ReadConsoleW(input, buffer, static_cast<DWORD>(std::size(buffer)), &read, nullptr)) {
            result = GetLastError() == ERROR_OPERATION_ABORTED ? LineResult::Cancelled : LineResult::Failed;
            break;
        }
        if (read == 0) {
            // Ctrl+C may end the read this way before the handler ends the program.
            result = GetLastError() == ERROR_OPERATION_ABORTED ? LineResult::Cancelled : LineResult::Ended;
            break;
        }
        for (DWORD k = 0; k < read && !done; ++k) {
            if (buffer[k] == L'\n') {
                done = true;
                result = LineResult::Read;
            } else if (buffer[k] != L'\r') {
                line.Append(static_cast<char16_t>(buffer[k]));
            }
        }
    }
    WipeBytes(buffer, sizeof(buffer));
    if (result != LineResult::Read) line.Wipe();
    return result;
}

}  // namespace quenvix
