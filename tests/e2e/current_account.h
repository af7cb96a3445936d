#pragma once
// The account the tests run under, as Wine reports it to every program of the session.
#include <string>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

inline std::wstring CurrentUser() {
    wchar_t name[256] = {};
    DWORD size = 256;
    if (!GetUserNameW(name, &size)) return {};
    return name;
}

// The machine's default logon domain, empty when the registry has none.
inline std::wstring DefaultLogonDomain() {
    wchar_t value[256] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon",
                     L"DefaultDomainName", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

}  // namespace quenvix::e2e
