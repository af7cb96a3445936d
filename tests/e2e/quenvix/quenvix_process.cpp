#include "quenvix/quenvix_process.h"

#include <tlhelp32.h>

#include <stdexcept>
#include <thread>

namespace quenvix::e2e {
namespace {

std::runtime_error Failure(const char* operation) {
    return std::runtime_error(std::string(operation) + " failed with Windows error " + std::to_string(GetLastError()));
}

// A pipe whose write end the child inherits.
void InheritablePipe(UniqueHandle& read, UniqueHandle& write) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw Failure("CreatePipe");
    read.Reset(readEnd);
    write.Reset(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
}

void ReadAll(HANDLE pipe, std::string& into) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &read, nullptr) && read > 0) into.append(buffer, read);
}

}  // namespace

struct QuenvixProcess::State {
    UniqueHandle job;
    UniqueHandle process;
    DWORD id = 0;
    UniqueHandle outputPipe;
    UniqueHandle errorPipe;
    std::string output;
    std::string errors;
    std::thread outputReader;
    std::thread errorReader;

    ~State() {
        TerminateJobObject(job.Get(), 1);
        if (outputReader.joinable()) outputReader.join();
        if (errorReader.joinable()) errorReader.join();
    }
};

QuenvixProcess QuenvixProcess::Start(const QuenvixStart& start) {
    auto state = std::make_unique<State>();
    state->job.Reset(CreateJobObjectW(nullptr, nullptr));
    if (!state->job) throw Failure("CreateJobObjectW");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(state->job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);

    UniqueHandle outputWrite;
    UniqueHandle errorWrite;
    InheritablePipe(state->outputPipe, outputWrite);
    InheritablePipe(state->errorPipe, errorWrite);
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    UniqueHandle input(
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = outputWrite.Get();
    startup.hStdError = errorWrite.Get();
    if (start.hidden || start.shownAs) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = start.hidden ? static_cast<WORD>(SW_HIDE) : *start.shownAs;
    }
    std::wstring commandLine = L"\"" + start.executable + L"\"";
    if (!start.arguments.empty()) commandLine += L" " + start.arguments;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(start.executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        start.currentDirectory.empty() ? nullptr : start.currentDirectory.c_str(), &startup, &info))
        throw Failure("CreateProcessW");
    state->process.Reset(info.hProcess);
    UniqueHandle thread(info.hThread);
    state->id = info.dwProcessId;
    AssignProcessToJobObject(state->job.Get(), info.hProcess);
    ResumeThread(thread.Get());

    // Only the child holds the write ends now: the reads end when it does.
    outputWrite.Reset();
    errorWrite.Reset();
    State* raw = state.get();
    raw->outputReader = std::thread([raw] { ReadAll(raw->outputPipe.Get(), raw->output); });
    raw->errorReader = std::thread([raw] { ReadAll(raw->errorPipe.Get(), raw->errors); });
    return QuenvixProcess(std::move(state));
}

QuenvixProcess::QuenvixProcess(std::unique_ptr<State> state) noexcept : state_(std::move(state)) {}
QuenvixProcess::QuenvixProcess(QuenvixProcess&&) noexcept = default;
QuenvixProcess& QuenvixProcess::operator=(QuenvixProcess&&) noexcept = default;
QuenvixProcess::~QuenvixProcess() = default;

DWORD QuenvixProcess::Id() const noexcept { return state_->id; }

std::optional<DWORD> QuenvixProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (WaitForSingleObject(state_->process.Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(state_->process.Get(), &code)) return std::nullopt;
    if (state_->outputReader.joinable()) state_->outputReader.join();
    if (state_->errorReader.joinable()) state_->errorReader.join();
    return code;
}

const std::string& QuenvixProcess::Output() const { return state_->output; }
const std::string& QuenvixProcess::Errors() const { return state_->errors; }

std::optional<DWORD> FindChildProcess(DWORD parentId, std::wstring_view fileName) {
    const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (taken == INVALID_HANDLE_VALUE) return std::nullopt;
    UniqueHandle snapshot(taken);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        const std::wstring_view name(entry.szExeFile);
        if (entry.th32ParentProcessID == parentId &&
            CompareStringOrdinal(name.data(), static_cast<int>(name.size()), fileName.data(),
                                 static_cast<int>(fileName.size()), TRUE) == CSTR_EQUAL)
            return entry.th32ProcessID;
    }
    return std::nullopt;
}

std::wstring Decoded(std::string_view bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

}  // namespace quenvix::e2e
