#include "launch_sandbox.h"

#include <atomic>
#include <stdexcept>
#include <system_error>

#include "common/win32/text_query.h"
#include "common/win32/windows_headers.h"
#include "driver/e2e_settings.h"

namespace quenvix::e2e {
namespace {

namespace fs = std::filesystem;

fs::path UniqueRoot() {
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    return fs::path(temp) /
           (L"quenvix-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++));
}

void CopyRequired(const std::wstring& from, const fs::path& to) {
    if (from.empty()) throw std::runtime_error("this test needs --recorder=PATH");
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

LaunchSandbox::LaunchSandbox() : root_(UniqueRoot()) {
    fs::remove_all(root_);
    for (const wchar_t* folder : {L"app", L"program", L"current", L"path"}) fs::create_directories(root_ / folder);
    CopyRequired(Settings().quenvixW, root_ / L"app" / L"QuenvixW.exe");
    CopyRequired(Settings().recorder, root_ / L"program" / L"program.exe");
}

LaunchSandbox::~LaunchSandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void LaunchSandbox::InstallStandInBesideQuenvixW() const { CopyRequired(Settings().recorder, QuenvixPath()); }

void LaunchSandbox::InstallOwnStandInBesideQuenvixW() const {
    if (Settings().recorderAsQuenvix.empty()) throw std::runtime_error("this test needs --recorder-as-quenvix=PATH");
    fs::copy_file(Settings().recorderAsQuenvix, QuenvixPath(), fs::copy_options::overwrite_existing);
}

void LaunchSandbox::InstallQuenvixBesideQuenvixW() const {
    if (Settings().quenvix.empty()) throw std::runtime_error("this test needs --quenvix=PATH");
    fs::copy_file(Settings().quenvix, QuenvixPath(), fs::copy_options::overwrite_existing);
}

void LaunchSandbox::InstallStandInInCurrentFolder() const {
    CopyRequired(Settings().recorder, root_ / L"current" / L"Quenvix.exe");
}

std::wstring LaunchSandbox::InstallRecorderAs(Folder folder, const std::wstring& fileName) const {
    const wchar_t* name = folder == Folder::BesideQuenvixW ? L"app" : folder == Folder::Current ? L"current" : L"path";
    const fs::path path = root_ / name / fileName;
    CopyRequired(Settings().recorder, path);
    return path.wstring();
}

std::wstring LaunchSandbox::ProgramPath() const { return (root_ / L"program" / L"program.exe").wstring(); }
std::wstring LaunchSandbox::QuotedProgram() const { return L"\"" + ProgramPath() + L"\""; }
std::wstring LaunchSandbox::QuenvixPath() const { return (root_ / L"app" / L"Quenvix.exe").wstring(); }
std::wstring LaunchSandbox::MissingProgramPath() const { return (root_ / L"program" / L"missing.exe").wstring(); }

StartOptions LaunchSandbox::QuenvixWWith(std::wstring arguments) const {
    StartOptions options;
    options.executable = (root_ / L"app" / L"QuenvixW.exe").wstring();
    options.arguments = std::move(arguments);
    const std::wstring path =
        QueryText([](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"PATH", buffer, size); });
    options.environment = {{L"QUENVIX_RECORD", (root_ / L"record.txt").wstring()},
                           {L"PATH", (root_ / L"path").wstring() + L";" + path}};
    options.currentDirectory = (root_ / L"current").wstring();
    return options;
}

std::vector<recorder::Record> LaunchSandbox::Records() const { return recorder::ReadRecords(root_ / L"record.txt"); }

}  // namespace quenvix::e2e
