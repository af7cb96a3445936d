#include "quenvixw/win32/win32_process_starter.h"

#include <optional>
#include <string>
#include <vector>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/win32_search_file_system.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/direct_start_program.h"
#include "quenvixw/win32/find_quenvix.h"
#include "quenvixw/win32/version_record_file.h"

namespace quenvix {

namespace {

// A pipe whose read end becomes the started process's standard input. Neither end is
// inheritable when made; the read end becomes so only to be named in the attribute list
// below, and goes as soon as the process has it.
struct InputPipe {
    UniqueHandle read;
    UniqueHandle write;
};

// Sized to hold all of `size`, so that writing it never waits for the reader, who may be
// showing a message box before it reads.
bool MakeInputPipe(InputPipe& pipe, std::size_t size) {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, nullptr, static_cast<DWORD>(size))) return false;
    pipe.read.Reset(read);
    pipe.write.Reset(write);
    return SetHandleInformation(read, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) != FALSE;
}

// The start-up attribute that limits what a process inherits to one handle, whatever
// else of ours is inheritable.
class InheritOnly {
public:
    InheritOnly() = default;
    InheritOnly(const InheritOnly&) = delete;
    InheritOnly& operator=(const InheritOnly&) = delete;
    ~InheritOnly() {
        if (initialized_) DeleteProcThreadAttributeList(List());
    }

    bool Set(HANDLE handle) {
        handle_ = handle;
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        buffer_.resize(size);
        if (!InitializeProcThreadAttributeList(List(), 1, 0, &size)) return false;
        initialized_ = true;
        // The list points at handle_, which lives as long as the list.
        return UpdateProcThreadAttribute(List(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_, sizeof(handle_),
                                         nullptr, nullptr) != FALSE;
    }
    LPPROC_THREAD_ATTRIBUTE_LIST List() noexcept {
        return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
    }

private:
    std::vector<unsigned char> buffer_;
    HANDLE handle_ = nullptr;
    bool initialized_ = false;
};

// Everything, or as much as the reader takes before it goes away: the reader reports a
// password it could not read, nobody here could do more.
void WriteAll(HANDLE pipe, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) return;
        bytes.remove_prefix(written);
    }
}

}  // namespace

bool Win32ProcessStarter::QuenvixReadsPasswordFromInput() {
    const std::optional<std::wstring> quenvix = FindQuenvix();
    return quenvix && IsOwnQuenvix(*quenvix);
}

StartResult Win32ProcessStarter::Start(StartTarget target, SecretText& commandLine, ShowMode mode) {
    return StartProcess(target, commandLine, mode, nullptr);
}

StartResult Win32ProcessStarter::StartWithInput(StartTarget target, SecretText& commandLine, ShowMode mode,
                                                const SecretBytes& input) {
    return StartProcess(target, commandLine, mode, &input);
}

StartResult Win32ProcessStarter::StartProcess(StartTarget target, SecretText& commandLine, ShowMode mode,
                                              const SecretBytes* input) {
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

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof(startup.StartupInfo);
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = static_cast<WORD>(mode == ShowMode::Normal ? SW_SHOWNORMAL : SW_HIDE);
    DWORD creationFlags = 0;
    InputPipe pipe;
    InheritOnly inheritOnly;
    if (input != nullptr) {
        if (!MakeInputPipe(pipe, input->Size()) || !inheritOnly.Set(pipe.read.Get())) return {false, GetLastError()};
        startup.StartupInfo.cb = sizeof(startup);
        startup.lpAttributeList = inheritOnly.List();
        creationFlags |= EXTENDED_STARTUPINFO_PRESENT;
        // Output and errors are not handed on: Quenvix started hidden shows its own boxes.
        startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = pipe.read.Get();
        startup.StartupInfo.hStdOutput = nullptr;
        startup.StartupInfo.hStdError = nullptr;
    }
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the text's own buffer and
    // no copy of it is ever made.
    if (!CreateProcessW(application ? application->c_str() : nullptr, AsWide(commandLine.Data()), nullptr, nullptr,
                        input != nullptr ? TRUE : FALSE, creationFlags, nullptr, nullptr, &startup.StartupInfo,
                        &started)) {
        return {false, GetLastError()};
    }
    // Nobody waits for the started process; its handles are only closed.
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    if (input != nullptr) {
        // Without our copy of the read end, a reader that goes away ends the writing.
        pipe.read.Reset();
        WriteAll(pipe.write.Get(), input->View());
    }
    return {true, 0};
}

}  // namespace quenvix
