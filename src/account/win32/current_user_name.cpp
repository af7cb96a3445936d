#include "account/win32/current_user_name.h"

#include <cstdint>
#include <new>

#include "account/win32/text_before_nul.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

std::u16string CurrentUserName() {
    // With an empty name WNetGetUserW answers for the user of this process. Lengths are
    // in UTF-16 units; the first call only learns how many the name needs. Some systems
    // say ERROR_INSUFFICIENT_BUFFER rather than ERROR_MORE_DATA, so a length that came
    // back counts whatever the status.
    wchar_t emptyBuffer = L'\0';
    DWORD length = 0;
    const DWORD sizing = WNetGetUserW(L"", &emptyBuffer, &length);
    const auto signedLength = static_cast<std::int32_t>(length);
    if (sizing != NO_ERROR && sizing != ERROR_MORE_DATA && signedLength <= 0) return {};
    if (signedLength < 0) return {};
    try {
        std::u16string buffer(length, u'\0');
        // One more call with the length as it came back, and no retry if it was not enough.
        wchar_t* target = buffer.empty() ? &emptyBuffer : AsWide(buffer.data());
        if (WNetGetUserW(L"", target, &length) != NO_ERROR) return {};
        return TextBeforeNul(buffer);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace quenvix
