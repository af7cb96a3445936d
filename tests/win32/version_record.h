#pragma once
// Reading the version record of a built executable, for the tests of both executables.
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/windows_headers.h"

namespace quenvix::test {

// The whole version record of `executable`; empty when it has none.
inline std::vector<unsigned char> VersionRecord(const wchar_t* executable) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(executable, &ignored);
    std::vector<unsigned char> record(size);
    if (size == 0 || !GetFileVersionInfoW(executable, 0, size, record.data())) record.clear();
    return record;
}

// One string of the Japanese, Unicode block; "<missing>" when there is none.
inline std::wstring StringValue(std::vector<unsigned char>& record, std::wstring_view name) {
    const std::wstring query = L"\\StringFileInfo\\041104B0\\" + std::wstring(name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), query.c_str(), &value, &length) || length == 0) return L"<missing>";
    return std::wstring(static_cast<const wchar_t*>(value));
}

}  // namespace quenvix::test
