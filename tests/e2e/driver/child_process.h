#pragma once
// A program started for a test, together with everything it starts in turn: all of them
// run in one job, which tells how many processes there were and ends them all when the
// test is over, on failure too.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "driver/polling.h"

namespace quenvix::e2e {

struct StartOptions {
    std::wstring executable;  // full path
    // Written after the quoted executable path and one space, exactly as given; none when empty.
    std::wstring arguments;
    // Added to (or replacing in) this process's environment.
    std::vector<std::pair<std::wstring, std::wstring>> environment;
    std::wstring currentDirectory;  // empty: this process's
};

class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    static ChildProcess Start(const StartOptions& options);

    ChildProcess(ChildProcess&&) noexcept = default;
    ChildProcess& operator=(ChildProcess&&) noexcept = default;
    ~ChildProcess();

    DWORD Id() const noexcept { return id_; }
    HANDLE Handle() const noexcept { return process_.Get(); }
    bool IsRunning() const;
    // The exit code once the program has ended within `timeout`.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = kDefaultTimeout) const;
    // Processes of the job so far: the program itself and all it started.
    DWORD StartedProcessCount() const;
    // Whether every process of the job has ended within `timeout`.
    bool WaitForAllEnded(std::chrono::milliseconds timeout = kDefaultTimeout) const;
    // Ends the program and everything it started.
    void Kill() const;

private:
    ChildProcess(UniqueHandle job, UniqueHandle process, DWORD id) noexcept
        : job_(std::move(job)), process_(std::move(process)), id_(id) {}
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION Accounting() const;

    UniqueHandle job_;
    UniqueHandle process_;
    DWORD id_ = 0;
};

}  // namespace quenvix::e2e
