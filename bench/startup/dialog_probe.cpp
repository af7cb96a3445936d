#include "dialog_probe.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "memory_footprint.h"

namespace quenvix::bench {

namespace {

constexpr double kReadyTimeoutMilliseconds = 15000;
constexpr DWORD kExitTimeoutMilliseconds = 10000;

double Now() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct WindowQuery {
    DWORD processId;
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto& query = *reinterpret_cast<WindowQuery*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != query.processId || !IsWindowVisible(window)) return TRUE;
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) != L"#32770") return TRUE;
    // For another process's window this reads the stored title; it sends no message.
    std::wstring title(query.caption->size() + 2, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    if (title != *query.caption) return TRUE;
    query.found = window;
    return FALSE;
}

HWND FindDialog(DWORD processId, const std::wstring& caption) {
    WindowQuery query{processId, &caption, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// Esc as the user gives it: a key press to the control with the focus, which the dialog
// manager turns into IDCANCEL.
void PressEscape(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD threadId = GetWindowThreadProcessId(dialog, nullptr);
    HWND target = GetGUIThreadInfo(threadId, &info) && info.hwndFocus != nullptr ? info.hwndFocus : dialog;
    const UINT scanCode = MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, static_cast<LPARAM>(1u | (scanCode << 16)));
    PostMessageW(target, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(1u | (scanCode << 16) | 0xC0000000u));
}

bool WaitForExit(HANDLE process, HWND dialog) {
    if (WaitForSingleObject(process, kExitTimeoutMilliseconds) == WAIT_OBJECT_0) return true;
    std::fprintf(stderr, "startup: Esc did not close the dialog; cancelling it\n");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process, kExitTimeoutMilliseconds) == WAIT_OBJECT_0) return false;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kExitTimeoutMilliseconds);
    return false;
}

void EndAbandoned(HANDLE process) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kExitTimeoutMilliseconds);
}

}  // namespace

std::optional<ProbeResult> Probe(const Subject& subject) {
    std::wstring commandLine = subject.commandLine;  // CreateProcessW may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const double start = Now();
    if (!CreateProcessW(subject.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "startup: %s: CreateProcessW failed (%lu)\n", subject.name.c_str(), GetLastError());
        return std::nullopt;
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);

    HWND dialog = nullptr;
    double ready = 0;
    for (;;) {
        dialog = FindDialog(started.dwProcessId, subject.caption);
        if (dialog != nullptr && IsWindowEnabled(dialog) && WaitForInputIdle(process.Get(), 0) == 0) {
            ready = Now();
            break;
        }
        if (WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "startup: %s ended without showing its dialog\n", subject.name.c_str());
            return std::nullopt;
        }
        if (Now() - start > kReadyTimeoutMilliseconds) {
            std::fprintf(stderr, "startup: %s showed no dialog titled as expected\n", subject.name.c_str());
            EndAbandoned(process.Get());
            return std::nullopt;
        }
        Sleep(1);
    }

    const ProbeResult result{ready - start, ReadMemoryFootprint(process.Get())};
    PressEscape(dialog);
    if (!WaitForExit(process.Get(), dialog)) return std::nullopt;
    return result;
}

}  // namespace quenvix::bench
