#include "quenvix/win32/win32_logon_starter.h"

#include <memory>
#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "quenvix/win32/logon_startup_info.h"
#include "quenvix/win32/started_process.h"

namespace quenvix {
namespace {

static_assert(kLogonWithProfile == LOGON_WITH_PROFILE);
static_assert(kLogonNetworkCredentialsOnly == LOGON_NETCREDENTIALS_ONLY);

// This process's environment block, for /env; freed with it.
class CurrentEnvironment {
public:
    CurrentEnvironment() noexcept : block_(GetEnvironmentStringsW()) {}
    CurrentEnvironment(const CurrentEnvironment&) = delete;
    CurrentEnvironment& operator=(const CurrentEnvironment&) = delete;
    ~CurrentEnvironment() {
        if (block_ != nullptr) FreeEnvironmentStringsW(block_);
    }
    wchar_t* Get() const noexcept { return block_; }

private:
    wchar_t* block_;
};

}  // namespace

SystemResult<std::unique_ptr<StartedProgram>> Win32LogonStarter::Start(const LogonStart& start,
                                                                       SecretText& commandLine) {
    const std::wstring user = ToWide(start.user);
    const std::wstring domain = start.domain ? ToWide(*start.domain) : std::wstring();
    const std::wstring application = ToWide(start.application);
    const std::wstring folder = ToWide(start.folder);
    std::optional<CurrentEnvironment> environment;
    DWORD creationFlags = 0;
    if (start.environment == EnvironmentSource::Current) {
        environment.emplace();
        creationFlags |= CREATE_UNICODE_ENVIRONMENT;
    }

    STARTUPINFOW startup = LogonStartupInfo(start.hidden);
    PROCESS_INFORMATION started{};
    // A failure that sets no code must not be read as whatever failed before it.
    SetLastError(ERROR_SUCCESS);
    // The call may write into the command line: it gets the text's own buffer.
    const BOOL ok = CreateProcessWithLogonW(
        user.c_str(), start.domain ? domain.c_str() : nullptr, AsWide(start.password.CStr()), start.logonFlags,
        application.c_str(), AsWide(commandLine.Data()), creationFlags, environment ? environment->Get() : nullptr,
        folder.empty() ? nullptr : folder.c_str(), &startup, &started);
    if (!ok) return SystemFailure{GetLastError()};
    UniqueHandle thread(started.hThread);
    return std::unique_ptr<StartedProgram>(std::make_unique<StartedProcess>(started.hProcess));
}

}  // namespace quenvix
