// A stand-in for a started program and for Quenvix.exe in tests: appends one record of
// how it was started (see record_file.h) and exits at once, without a window, with code 0
// or the number in QUENVIX_RECORDER_EXIT_CODE.
#include <cwchar>
#include <string>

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
    Append(RecordPath(module), quenvix::recorder::EncodeRecord(record));
    return ExitCode();
}
