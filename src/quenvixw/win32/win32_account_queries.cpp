#include "quenvixw/win32/win32_account_queries.h"

#include <array>
#include <cstdint>
#include <new>
#include <string_view>

#include "common/win32/system_library.h"
#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

namespace {

constexpr wchar_t kWinlogonKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr wchar_t kDefaultDomainValue[] = L"DefaultDomainName";
constexpr std::size_t kDomainBufferUnits = 256;

// WNetGetUserW of mpr.dll, which is no KnownDLL and so is not imported (system_library.h).
using GetNetworkUserFunction = DWORD(APIENTRY*)(const wchar_t* resource, wchar_t* userName, DWORD* length);

// A filled output buffer up to its first NUL, or the whole buffer when it holds none.
std::u16string TextBeforeNul(std::u16string_view buffer) {
    return std::u16string(buffer.substr(0, buffer.find(u'\0')));
}

}  // namespace

// Both queries answer every failure, allocation failure included, with the empty text.

std::u16string Win32AccountQueries::CurrentUserName() {
    // With an empty name WNetGetUserW answers for the user of this process. Lengths are
    // in UTF-16 units; the first call only learns how many the name needs. Some systems
    // say ERROR_INSUFFICIENT_BUFFER rather than ERROR_MORE_DATA, so a length that came
    // back counts whatever the status. The library is loaded for this call alone, and a
    // library that cannot be loaded is one more failure.
    const UniqueModule mpr = LoadSystemLibrary(L"mpr.dll");
    const auto getUser = mpr ? LibraryFunction<GetNetworkUserFunction>(mpr.Get(), "WNetGetUserW") : nullptr;
    if (getUser == nullptr) return {};
    wchar_t emptyBuffer = L'\0';
    DWORD length = 0;
    const DWORD sizing = getUser(L"", &emptyBuffer, &length);
    const auto signedLength = static_cast<std::int32_t>(length);
    if (sizing != NO_ERROR && sizing != ERROR_MORE_DATA && signedLength <= 0) return {};
    if (signedLength < 0) return {};
    try {
        std::u16string buffer(length, u'\0');
        // One more call with the length as it came back, and no retry if it was not enough.
        wchar_t* target = buffer.empty() ? &emptyBuffer : AsWide(buffer.data());
        if (getUser(L"", target, &length) != NO_ERROR) return {};
        return TextBeforeNul(buffer);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::u16string Win32AccountQueries::DefaultLogonDomain() {
    RegistryKey winlogon;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kWinlogonKey, 0, KEY_READ, winlogon.Put()) != ERROR_SUCCESS) return {};
    // The type is not checked: whatever the value holds is read as UTF-16 text. A value
    // that does not fit fails the query, so it is never returned shortened.
    std::array<char16_t, kDomainBufferUnits> buffer{};
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(sizeof(buffer));  // bytes, not UTF-16 units
    if (RegQueryValueExW(winlogon.Get(), kDefaultDomainValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return {};
    try {
        return TextBeforeNul({buffer.data(), buffer.size()});
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace quenvix
