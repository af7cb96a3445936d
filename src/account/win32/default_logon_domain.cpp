#include "account/win32/default_logon_domain.h"

#include <array>

#include "common/win32/unique_handle.h"
#include "account/win32/text_before_nul.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

namespace {

constexpr wchar_t kWinlogonKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr wchar_t kDefaultDomainValue[] = L"DefaultDomainName";
constexpr std::size_t kBufferUnits = 256;

}  // namespace

std::u16string DefaultLogonDomain() {
    RegistryKey winlogon;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kWinlogonKey, 0, KEY_READ, winlogon.Put()) != ERROR_SUCCESS) return {};
    // The type is not checked: whatever the value holds is read as UTF-16 text. A value
    // that does not fit fails the query, so it is never returned shortened.
    std::array<char16_t, kBufferUnits> buffer{};
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(sizeof(buffer));  // bytes, not UTF-16 units
    if (RegQueryValueExW(winlogon.Get(), kDefaultDomainValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return {};
    return TextBeforeNul({buffer.data(), buffer.size()});
}

}  // namespace quenvix
