// A stand-in for a started program and for Quenvix.exe in tests: appends one record of
// how it was started (see record_file.h) and exits at once, without a window, with code 0
// or the number in QUENVIX_RECORDER_EXIT_CODE. Built with QUENVIX_RECORDER_READS_INPUT (and
// Quenvix's version record), it stands in for this project's Quenvix.exe and records its
// standard input, read to the end, too, and reports on the pipe of "/report" as
// QUENVIX_RECORDER_REPORT says.
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "common/quenvix_report.h"
#include "common/win32/module_file_name.h"
#include "common/win32/text_query.h"
#include "common/win32/windows_headers.h"
#include "record_file.h"

namespace {

std::u16string ToU16(const wchar_t* text) { return {reinterpret_cast<const char16_t*>(text)}; }

// QUENVIX_RECORD, or record.txt beside this executable.
std::wstring RecordPath(const std::wstring& module) {
    std::wstring path = quenvix::QueryText(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"QUENVIX_RECORD", buffer, size); });
    if (!path.empty()) return path;
    return module.substr(0, module.find_last_of(L"\\/") + 1) + L"record.txt";
}

// One WriteFile of the whole record, so that a reader never sees half of another's.
void Append(const std::wstring& path, const std::string& text) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
            CloseHandle(file);
            return;
        }
        Sleep(20);
    }
}

#ifdef QUENVIX_RECORDER_READS_INPUT
// As our Quenvix reports to the dialog on the pipe of "/report N": what
// QUENVIX_RECORDER_REPORT says, "started" or "failed"; nothing when it is unset.
void Report(int argc, wchar_t** argv) {
    const std::wstring outcome = quenvix::QueryText(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"QUENVIX_RECORDER_REPORT", buffer, size); });
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::wcscmp(argv[i], L"/report") != 0) continue;
        const auto pipe =
            reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::wcstoull(argv[i + 1], nullptr, 10)));
        if (!outcome.empty()) {
            const std::string bytes = quenvix::EncodeQuenvixReport(
                outcome == L"started" ? quenvix::QuenvixReport{true, 0, {}}
                                      : quenvix::QuenvixReport{false, 1326, u"ログオン失敗: テスト"});
            DWORD written = 0;
            WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        }
        CloseHandle(pipe);
        return;
    }
}

bool IsUsable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A test that names an event in QUENVIX_RECORDER_READ_AFTER holds the reading back until
// it sets it, as Quenvix holds it back while it shows a message box.
void WaitUntilAllowedToRead() {
    const std::wstring name = quenvix::QueryText([](wchar_t* buffer, DWORD size) {
        return GetEnvironmentVariableW(L"QUENVIX_RECORDER_READ_AFTER", buffer, size);
    });
    if (name.empty()) return;
    const HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, name.c_str());
    if (event == nullptr) return;
    WaitForSingleObject(event, 60000);
    CloseHandle(event);
}

std::string ReadInput() {
    WaitUntilAllowedToRead();
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string bytes;
    if (!IsUsable(input)) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(input, buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}
#endif

// Whether a handle of the starting process, whose value it put into the environment, was
// inherited.
std::optional<bool> ProbeHandle() {
    const std::wstring value = quenvix::QueryText([](wchar_t* buffer, DWORD size) {
        return GetEnvironmentVariableW(L"QUENVIX_RECORD_PROBE_HANDLE", buffer, size);
    });
    if (value.empty()) return std::nullopt;
    const auto handle =
        reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::wcstoull(value.c_str(), nullptr, 10)));
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != FALSE;
}

// The exit code a test asked for, so that it can see the code come back through whatever
// started this program.
int ExitCode() {
    const std::wstring code = quenvix::QueryText([](wchar_t* buffer, DWORD size) {
        return GetEnvironmentVariableW(L"QUENVIX_RECORDER_EXIT_CODE", buffer, size);
    });
    return code.empty() ? 0 : static_cast<int>(std::wcstoul(code.c_str(), nullptr, 10));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    quenvix::recorder::Record record;
    const std::wstring module = quenvix::ModuleFileName();
    record.module = ToU16(module.c_str());
    record.commandLine = ToU16(GetCommandLineW());
    for (int i = 0; i < argc; ++i) record.arguments.push_back(ToU16(argv[i]));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    record.usesShowWindow = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
    record.showWindow = startup.wShowWindow;
#ifdef QUENVIX_RECORDER_READS_INPUT
    record.input = ReadInput();
    record.outputs =
        std::pair<bool, bool>{IsUsable(GetStdHandle(STD_OUTPUT_HANDLE)), IsUsable(GetStdHandle(STD_ERROR_HANDLE))};
#endif
    record.probeOpen = ProbeHandle();
    Append(RecordPath(module), quenvix::recorder::EncodeRecord(record));
#ifdef QUENVIX_RECORDER_READS_INPUT
    Report(argc, argv);
#endif
    return ExitCode();
}
