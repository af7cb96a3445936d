#include "launch/win32/win32_process_starter.h"

#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "launch/win32/find_quenvix.h"

namespace quenvix {

StartResult Win32ProcessStarter::Start(StartTarget target, SecretText& commandLine, ShowMode mode) {
    std::optional<std::wstring> application;
    if (target == StartTarget::Quenvix) {
        application = FindQuenvix();
        if (!application) return {false, ERROR_FILE_NOT_FOUND};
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
        return {false, GetLastError()};
    }
    // Nobody waits for the started process; its handles are only closed.
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    return {true, 0};
}

}  // namespace quenvix
