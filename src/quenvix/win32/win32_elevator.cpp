#include "quenvix/win32/win32_elevator.h"

#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "common/win32/wide.h"
#include "quenvix/win32/elevation_execute_info.h"
#include "quenvix/win32/started_process.h"

namespace quenvix {
namespace {

using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
using CoUninitializeFunction = void(WINAPI*)();

// The shell may hand the start to extensions that COM activates: a single-threaded
// apartment for this thread while the start is made, without OLE1's DDE.
class ComApartment {
public:
    ComApartment() noexcept : ole_(LoadSystemLibrary(L"ole32.dll")) {
        if (!ole_) return;
        const auto initialize = LibraryFunction<CoInitializeExFunction>(ole_.Get(), "CoInitializeEx");
        uninitialize_ = LibraryFunction<CoUninitializeFunction>(ole_.Get(), "CoUninitialize");
        if (initialize == nullptr || uninitialize_ == nullptr ||
            FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
            uninitialize_ = nullptr;
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (uninitialize_ != nullptr) uninitialize_();
    }

private:
    UniqueModule ole_;
    CoUninitializeFunction uninitialize_ = nullptr;
};

}  // namespace

SystemResult<std::unique_ptr<StartedProgram>> Win32Elevator::StartElevated(const ElevatedStart& start) {
    if (!shell_) shell_ = LoadSystemLibrary(L"shell32.dll");
    const auto execute = shell_ ? LibraryFunction<ShellExecuteExFunction>(shell_.Get(), "ShellExecuteExW") : nullptr;
    if (execute == nullptr) return SystemFailure{GetLastError()};
    const ComApartment apartment;
    const std::wstring file = ToWide(start.file);
    const std::wstring folder = ToWide(start.folder);
    SHELLEXECUTEINFOW info = ElevationExecuteInfo(
        file.c_str(), start.parameters.Empty() ? nullptr : AsWide(start.parameters.CStr()), folder.c_str());
    SetLastError(ERROR_SUCCESS);
    if (!execute(&info)) return SystemFailure{GetLastError()};
    if (info.hProcess == nullptr) return std::unique_ptr<StartedProgram>();
    return std::unique_ptr<StartedProgram>(std::make_unique<StartedProcess>(info.hProcess));
}

}  // namespace quenvix
