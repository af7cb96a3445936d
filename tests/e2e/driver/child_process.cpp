#include "driver/child_process.h"

#include <stdexcept>
#include <string>

namespace quenvix::e2e {
namespace {

std::runtime_error LastErrorAsException(const char* operation) {
    return std::runtime_error(std::string(operation) + " failed with Windows error " + std::to_string(GetLastError()));
}

// This process's environment with the given variables set; a block of NUL-terminated
// entries ending in one more NUL.
std::wstring EnvironmentBlock(const std::vector<std::pair<std::wstring, std::wstring>>& overrides) {
    std::wstring block;
    wchar_t* const strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring_view text(entry);
        bool overridden = false;
        for (const auto& [name, value] : overrides) {
            const std::wstring prefix = name + L"=";
            overridden =
                overridden || (text.size() >= prefix.size() &&
                               CompareStringOrdinal(text.data(), static_cast<int>(prefix.size()), prefix.data(),
                                                    static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL);
        }
        if (!overridden) block.append(text).push_back(L'\0');
    }
    if (strings != nullptr) FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : overrides) block.append(name + L"=" + value).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

}  // namespace

ChildProcess ChildProcess::Start(const StartOptions& options) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) throw LastErrorAsException("CreateJobObjectW");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        throw LastErrorAsException("SetInformationJobObject");

    std::wstring commandLine = L"\"" + options.executable + L"\"";
    if (!options.arguments.empty()) commandLine += L" " + options.arguments;
    std::wstring environment = EnvironmentBlock(options.environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Suspended until it is in the job, so that nothing it starts escapes the job.
    if (!CreateProcessW(options.executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, environment.data(),
                        options.currentDirectory.empty() ? nullptr : options.currentDirectory.c_str(), &startup, &info))
        throw LastErrorAsException("CreateProcessW");
    UniqueHandle process(info.hProcess);
    UniqueHandle thread(info.hThread);
    if (!AssignProcessToJobObject(job.Get(), process.Get())) {
        const auto error = LastErrorAsException("AssignProcessToJobObject");
        TerminateProcess(process.Get(), 1);
        throw error;
    }
    ResumeThread(thread.Get());
    return ChildProcess(std::move(job), std::move(process), info.dwProcessId);
}

ChildProcess::~ChildProcess() {
    if (job_) Kill();
}

bool ChildProcess::IsRunning() const { return WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    if (WaitForSingleObject(process_.Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.Get(), &code)) return std::nullopt;
    return code;
}

JOBOBJECT_BASIC_ACCOUNTING_INFORMATION ChildProcess::Accounting() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (!QueryInformationJobObject(job_.Get(), JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                   nullptr))
        throw LastErrorAsException("QueryInformationJobObject");
    return accounting;
}

DWORD ChildProcess::StartedProcessCount() const { return Accounting().TotalProcesses; }

bool ChildProcess::WaitForAllEnded(std::chrono::milliseconds timeout) const {
    return WaitUntil([&] { return Accounting().ActiveProcesses == 0; }, timeout);
}

void ChildProcess::Kill() const {
    TerminateJobObject(job_.Get(), 1);
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), 5000);
}

}  // namespace quenvix::e2e
