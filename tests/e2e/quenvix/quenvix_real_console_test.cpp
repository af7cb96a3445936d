// Quenvix.exe in a console of its own, which this test attaches to: the password prompt
// waits with the echo off, Ctrl+C there ends it with the console's input mode put back, and
// started hidden it asks nobody. A test program of its own, since it gives up its console.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/win32/unique_handle.h"
#include "driver/e2e_settings.h"
#include "driver/message_box_view.h"
#include "driver/polling.h"

namespace quenvix::e2e {
namespace {

class QuenvixInItsOwnConsole {
public:
    QuenvixInItsOwnConsole(const std::wstring& arguments, bool hidden) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (hidden) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = SW_HIDE;
        }
        std::wstring commandLine = L"\"" + Settings().quenvix + L"\" " + arguments;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(Settings().quenvix.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                            nullptr, nullptr, &startup, &info))
            throw std::runtime_error("CreateProcessW failed with " + std::to_string(GetLastError()));
        process_.Reset(info.hProcess);
        UniqueHandle thread(info.hThread);
        id_ = info.dwProcessId;
        FreeConsole();
        if (!WaitUntil([this] { return AttachConsole(id_) != FALSE; }))
            throw std::runtime_error("cannot attach to the console of Quenvix.exe");
        // Ctrl+C for the console reaches this process too.
        SetConsoleCtrlHandler(nullptr, TRUE);
        input_.Reset(Open(L"CONIN$"));
        screen_.Reset(Open(L"CONOUT$"));
    }
    QuenvixInItsOwnConsole(const QuenvixInItsOwnConsole&) = delete;
    QuenvixInItsOwnConsole& operator=(const QuenvixInItsOwnConsole&) = delete;
    ~QuenvixInItsOwnConsole() {
        if (WaitForSingleObject(process_.Get(), 0) != WAIT_OBJECT_0) TerminateProcess(process_.Get(), 1);
        input_.Reset();
        screen_.Reset();
        FreeConsole();
    }

    DWORD Id() const noexcept { return id_; }

    DWORD InputMode() const {
        DWORD mode = 0;
        if (!GetConsoleMode(input_.Get(), &mode)) ADD_FAILURE() << "GetConsoleMode failed with " << GetLastError();
        return mode;
    }

    // Ctrl+C as the user presses it in the console.
    void TypeControlC() const {
        INPUT_RECORD keys[2] = {};
        for (int i = 0; i < 2; ++i) {
            keys[i].EventType = KEY_EVENT;
            KEY_EVENT_RECORD& key = keys[i].Event.KeyEvent;
            key.bKeyDown = i == 0;
            key.wRepeatCount = 1;
            key.wVirtualKeyCode = 'C';
            key.wVirtualScanCode = static_cast<WORD>(MapVirtualKeyW('C', MAPVK_VK_TO_VSC));
            key.uChar.UnicodeChar = 3;
            key.dwControlKeyState = LEFT_CTRL_PRESSED;
        }
        DWORD written = 0;
        if (!WriteConsoleInputW(input_.Get(), keys, 2, &written) || written != 2)
            ADD_FAILURE() << "WriteConsoleInputW failed with " << GetLastError();
    }

    bool WaitForScreenText(std::wstring_view text) const {
        return WaitUntil([&] { return ScreenText().find(text) != std::wstring::npos; });
    }

    std::wstring ScreenText() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(screen_.Get(), &info)) return {};
        std::wstring text(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen_.Get(), text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
        text.resize(read);
        return text;
    }

    std::optional<DWORD> WaitForExit() const {
        DWORD code = 0;
        if (WaitForSingleObject(process_.Get(), static_cast<DWORD>(kDefaultTimeout.count() * 1000)) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_.Get(), &code))
            return std::nullopt;
        return code;
    }

private:
    static HANDLE Open(const wchar_t* name) {
        const HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open the console: " + std::to_string(GetLastError()));
        return handle;
    }

    UniqueHandle process_;
    DWORD id_ = 0;
    UniqueHandle input_;
    UniqueHandle screen_;
};

constexpr std::wstring_view kPrompt = L"パスワード: ";

TEST(QuenvixRealConsole, PromptWaitsWithTheEchoOffAndCtrlCPutsTheInputModeBack) {
    QuenvixInItsOwnConsole quenvix(L"/user bob cmd.exe /c exit", false);
    ASSERT_TRUE(quenvix.WaitForScreenText(kPrompt)) << "no prompt on the console";
    // The prompt is written first, then the echo turned off.
    EXPECT_TRUE(WaitUntil([&] { return (quenvix.InputMode() & ENABLE_ECHO_INPUT) == 0; }))
        << "the prompt waits with the echo on";
    quenvix.TypeControlC();
    EXPECT_EQ(quenvix.WaitForExit(), 2u);
    EXPECT_NE(quenvix.InputMode() & ENABLE_ECHO_INPUT, 0u) << "Ctrl+C left the echo off";
}

TEST(QuenvixRealConsole, StartedHiddenItAsksNobodyAndReportsInABox) {
    QuenvixInItsOwnConsole quenvix(L"/user bob cmd.exe /c exit", true);
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(quenvix.Id(), kDefaultTimeout, L"Quenvix");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    EXPECT_EQ(quenvix.ScreenText().find(kPrompt), std::wstring::npos) << "a hidden start prompted";
    box->ClickButton(IDOK);
    EXPECT_EQ(quenvix.WaitForExit(), 2u);
}

}  // namespace
}  // namespace quenvix::e2e
