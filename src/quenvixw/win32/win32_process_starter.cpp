#include "quenvixw/win32/win32_process_starter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/quenvix_report.h"
#include "common/text.h"
#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/win32/find_quenvix.h"
#include "quenvixw/win32/message_pump_wait.h"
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

// The start-up attribute that limits what a process inherits to the handles named,
// whatever else of ours is inheritable.
class InheritOnly {
public:
    InheritOnly() = default;
    InheritOnly(const InheritOnly&) = delete;
    InheritOnly& operator=(const InheritOnly&) = delete;
    ~InheritOnly() {
        if (initialized_) DeleteProcThreadAttributeList(List());
    }

    bool Set(std::vector<HANDLE> handles) {
        handles_ = std::move(handles);
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        buffer_.resize(size);
        if (!InitializeProcThreadAttributeList(List(), 1, 0, &size)) return false;
        initialized_ = true;
        // The list points at handles_, which lives as long as the list.
        return UpdateProcThreadAttribute(List(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                         handles_.size() * sizeof(HANDLE), nullptr, nullptr) != FALSE;
    }
    LPPROC_THREAD_ATTRIBUTE_LIST List() noexcept {
        return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
    }

private:
    std::vector<unsigned char> buffer_;
    std::vector<HANDLE> handles_;
    bool initialized_ = false;
};

// The report pipe: its write end, inheritable, goes to Quenvix; the read end stays here.
bool MakeReportPipe(UniqueHandle& read, UniqueHandle& write) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0)) return false;
    read.Reset(readEnd);
    write.Reset(writeEnd);
    return SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) != FALSE;
}

// "Quenvix /report <handle> ..." from "Quenvix ...": the switch right after the first
// word, so that Quenvix finds it before anything it could refuse.
SecretText WithReportSwitch(const SecretText& commandLine, HANDLE pipe) {
    constexpr std::u16string_view kSwitch = u" /report ";
    const std::u16string_view line = commandLine.View();
    const std::size_t end = std::min(line.find(u' '), line.size());
    const std::u16string number = NumberText(reinterpret_cast<std::uintptr_t>(pipe));
    SecretText withSwitch;
    withSwitch.Reserve(line.size() + kSwitch.size() + number.size());
    withSwitch.Append(line.substr(0, end)).Append(kSwitch).Append(number).Append(line.substr(end));
    return withSwitch;
}

// Reads the report pipe to its end, up to one record's worth, on a thread of its own:
// an anonymous pipe cannot be waited on together with the dialog's messages.
struct ReportReader {
    HANDLE pipe = nullptr;
    std::string bytes;  // reserved before the thread starts: it only appends within that

    static DWORD WINAPI Run(void* self) noexcept {
        auto& reader = *static_cast<ReportReader*>(self);
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(reader.pipe, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
            if (reader.bytes.size() + read > reader.bytes.capacity()) {
                reader.bytes.clear();  // longer than any record: none
                break;
            }
            reader.bytes.append(buffer, read);
        }
        return 0;
    }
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

std::optional<QuenvixFile> Win32ProcessStarter::FindQuenvix() {
    const std::optional<std::wstring> path = quenvix::FindQuenvix();
    if (!path) return std::nullopt;
    return QuenvixFile{ToU16(*path), IsOwnQuenvix(*path)};
}

SystemResult<> Win32ProcessStarter::Start(const ProcessStart& start, SecretText& commandLine) {
    pending_ = {};
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof(startup.StartupInfo);
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = static_cast<WORD>(start.mode == ShowMode::Normal ? SW_SHOWNORMAL : SW_HIDE);
    DWORD creationFlags = 0;
    InputPipe pipe;
    UniqueHandle reportRead;
    UniqueHandle reportWrite;
    std::vector<HANDLE> inherited;
    if (start.input != nullptr) {
        if (!MakeInputPipe(pipe, start.input->Size())) return SystemFailure{GetLastError()};
        inherited.push_back(pipe.read.Get());
        // Output and errors are not handed on: nobody would read them.
        startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = pipe.read.Get();
        startup.StartupInfo.hStdOutput = nullptr;
        startup.StartupInfo.hStdError = nullptr;
    }
    SecretText withReport;
    if (start.report) {
        if (!MakeReportPipe(reportRead, reportWrite)) return SystemFailure{GetLastError()};
        inherited.push_back(reportWrite.Get());
        withReport = WithReportSwitch(commandLine, reportWrite.Get());
    }
    InheritOnly inheritOnly;
    if (!inherited.empty()) {
        if (!inheritOnly.Set(inherited)) return SystemFailure{GetLastError()};
        startup.StartupInfo.cb = sizeof(startup);
        startup.lpAttributeList = inheritOnly.List();
        creationFlags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    // The file the launch decision chose, never searched for again; CreateProcessW may
    // write into the command line, so it gets the text's own buffer and no copy is made.
    const std::wstring application = ToWide(start.application);
    SecretText& line = start.report ? withReport : commandLine;
    PROCESS_INFORMATION started{};
    const BOOL created = CreateProcessW(application.empty() ? nullptr : application.c_str(), AsWide(line.Data()),
                                        nullptr, nullptr, inherited.empty() ? FALSE : TRUE, creationFlags, nullptr,
                                        nullptr, &startup.StartupInfo, &started);
    const DWORD createError = GetLastError();
    withReport.Wipe();
    if (!created) return SystemFailure{createError};
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    // Without our copies of the ends Quenvix holds, its going away ends our reads and writes.
    reportWrite.Reset();
    if (start.input != nullptr) {
        pipe.read.Reset();
        WriteAll(pipe.write.Get(), start.input->View());
    }
    if (start.report) pending_ = {std::move(process), std::move(reportRead)};
    return Done{};
}

QuenvixRun Win32ProcessStarter::AwaitReport() {
    Pending pending = std::move(pending_);
    QuenvixRun run;
    if (!pending.report) return run;
    ReportReader reader{pending.report.Get(), {}};
    reader.bytes.reserve(kMaxQuenvixReportBytes);
    UniqueHandle thread(CreateThread(nullptr, 0, &ReportReader::Run, &reader, 0, nullptr));
    if (thread) {
        WaitPumpingMessages(thread.Get());
    } else {
        ReportReader::Run(&reader);
    }
    run.report = DecodeQuenvixReport(reader.bytes);
    if (run.report) return run;
    // No record: Quenvix has closed the pipe by ending, or is about to.
    WaitPumpingMessages(pending.process.Get());
    DWORD exitCode = 0;
    if (GetExitCodeProcess(pending.process.Get(), &exitCode)) run.exitCode = exitCode;
    return run;
}

}  // namespace quenvix
