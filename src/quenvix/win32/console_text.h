#pragma once
// Writing text to a standard handle: to a console as UTF-16, so that Japanese arrives
// whatever the console's code page; to a file or pipe as UTF-8 without a byte order mark.
#include <string_view>

#include "common/win32/windows_headers.h"

namespace quenvix {

// False when nothing could be written: no handle, or a failing write.
bool WriteText(HANDLE handle, std::u16string_view text);

// True when `handle` is something to write to (a console, file or pipe).
bool IsUsableHandle(HANDLE handle) noexcept;

}  // namespace quenvix
