#include "launch/win32/win32_process_starter.h"

#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "common/win32/windows_headers.h"
#include "launch/win32/quenvix_tool_search.h"

namespace quenvix {

namespace {

[[noreturn]] void Fail(std::u16string what, DWORD code) {
    throw StartFailure(std::move(what), code, SystemErrorText(code));
}

// The system's text for this code speaks of a file name, which would mislead here.
[[noreturn]] void FailTooLong(std::u16string what) {
    throw StartFailure(
        std::move(what), ERROR_FILENAME_EXCED_RANGE,
        u"コマンドラインが長すぎます。Windows が受け付けるのは 32,767 文字 (終端の NUL を含む) までです。");
}

}  // namespace

void Win32ProcessStarter::Start(StartTarget target, SecretText& commandLine, ShowMode mode) {
    // Only the program's own text names what failed: the tool's command line may hold a
    // password.
    const auto what = [&] {
        return target == StartTarget::Quenvix ? std::u16string(u"Quenvix") : std::u16string(commandLine.View());
    };
    if (commandLine.Size() > kMaxCommandLineUnits) FailTooLong(what());

    std::optional<std::wstring> application;
    if (target == StartTarget::Quenvix) {
        application = FindQuenvixTool();
        if (!application) Fail(what(), ERROR_FILE_NOT_FOUND);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(mode == ShowMode::Normal ? SW_SHOWNORMAL : SW_HIDE);
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the text's own buffer and
    // no copy of it is ever made.
    if (!CreateProcessW(application ? application->c_str() : nullptr, AsWide(commandLine.Data()), nullptr, nullptr,
                        FALSE, 0, nullptr, nullptr, &startup, &started)) {
        // Read before anything else runs: building the texts allocates, and allocation may
        // change the thread's last error.
        const DWORD code = GetLastError();
        Fail(what(), code);
    }
    // Nobody waits for the started process; its handles are only closed.
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
}

}  // namespace quenvix
