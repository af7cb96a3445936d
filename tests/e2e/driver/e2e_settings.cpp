#include "driver/e2e_settings.h"

#include <cstdio>
#include <string_view>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {
namespace {

E2eSettings settings;

// CMake hands over build paths as Unix paths; Wine maps the Unix root to drive Z:.
std::wstring WindowsPath(std::wstring path) {
    if (!path.empty() && path.front() == L'/') path = L"Z:" + path;
    for (wchar_t& unit : path) {
        if (unit == L'/') unit = L'\\';
    }
    return path;
}

}  // namespace

const E2eSettings& Settings() { return settings; }

bool ParseSettings(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        if (argument.starts_with(L"--quenvixw=")) {
            settings.quenvixW = WindowsPath(std::wstring(argument.substr(11)));
        } else if (argument.starts_with(L"--recorder-as-quenvix=")) {
            settings.recorderAsQuenvix = WindowsPath(std::wstring(argument.substr(22)));
        } else if (argument.starts_with(L"--recorder=")) {
            settings.recorder = WindowsPath(std::wstring(argument.substr(11)));
        } else if (argument.starts_with(L"--quenvix=")) {
            settings.quenvix = WindowsPath(std::wstring(argument.substr(10)));
        } else if (argument.starts_with(L"--planted-dll=")) {
            settings.plantedDll = WindowsPath(std::wstring(argument.substr(14)));
        } else {
            std::fwprintf(stderr, L"unknown argument: %ls\n", argv[i]);
            return false;
        }
    }
    if (settings.quenvixW.empty()) {
        std::fwprintf(stderr, L"missing --quenvixw=PATH\n");
        return false;
    }
    return true;
}

int ExpectedDpi() {
    wchar_t value[16] = {};
    const DWORD length = GetEnvironmentVariableW(L"QUENVIX_WINE_DPI", value, 16);
    if (length == 0 || length >= 16) return 96;
    return static_cast<int>(wcstol(value, nullptr, 10));
}

}  // namespace quenvix::e2e
