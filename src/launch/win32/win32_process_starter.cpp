#include "launch/win32/win32_process_starter.h"

#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/win32_search_file_system.h"
#include "common/win32/windows_headers.h"
#include "launch/direct_start_program.h"
#include "launch/win32/find_quenvix.h"

namespace quenvix {

StartResult Win32ProcessStarter::Start(StartTarget target, SecretText& commandLine, ShowMode mode) {
    // The program's command line is its token as written; a bare name is looked for where
    // nothing planted beside the dialog comes first, and the file found is what starts.
    std::optional<std::wstring> application;
    if (target == StartTarget::Quenvix) {
        application = FindQuenvix();
        if (!application) return {false, ERROR_FILE_NOT_FOUND};
    } else {
        const DirectStartProgram program = FindDirectStartProgram(Win32SearchFileSystem(), commandLine.View());
        if (program.lookup == ProgramLookup::NotFound) return {false, ERROR_FILE_NOT_FOUND};
        if (program.lookup == ProgramLookup::Found) application = ToWide(program.path);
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
