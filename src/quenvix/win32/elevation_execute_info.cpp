#include "quenvix/win32/elevation_execute_info.h"

namespace quenvix {

SHELLEXECUTEINFOW ElevationExecuteInfo(const wchar_t* file, const wchar_t* parameters, const wchar_t* folder) noexcept {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = folder;
    info.nShow = SW_SHOWNORMAL;
    return info;
}

}  // namespace quenvix
