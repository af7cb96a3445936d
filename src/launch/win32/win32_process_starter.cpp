#include "launch/win32/win32_process_starter.h"

#include <optional>
#include <string>

#include "common/text.h"
#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "common/win32/win32_search_file_system.h"
#include "common/win32/windows_headers.h"
#include "launch/direct_start_program.h"
#include "launch/win32/quenvix_tool_search.h"

namespace quenvix {

namespace {

// The system's text may hold an insert for the file ("%1 is not a valid ..."): it names
// what failed.
[[noreturn]] void Fail(std::u16string what, DWORD code) {
    std::u16string reason = FillSystemTextInserts(SystemErrorText(code), what);
    throw StartFailure(std::move(what), code, std::move(reason));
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

    // The program's command line is its token as written; a bare name is looked for where
    // nothing planted beside the dialog comes first, and the file found is what starts.
    std::optional<std::wstring> application;
    if (target == StartTarget::Quenvix) {
        application = FindQuenvixTool();
        if (!application) Fail(what(), ERROR_FILE_NOT_FOUND);
    } else {
        const DirectStartProgram program = FindDirectStartProgram(Win32SearchFileSystem(), commandLine.View());
        if (program.lookup == ProgramLookup::NotFound) Fail(what(), ERROR_FILE_NOT_FOUND);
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
