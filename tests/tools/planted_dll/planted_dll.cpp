// A DLL that stands in for one planted beside an executable: when anything loads it, it
// leaves a marker file named after itself ("<its path>.ran") and refuses to stay loaded,
// so that the loading program fails at once rather than calling exports it lacks.
#include "common/win32/windows_headers.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void* /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    constexpr wchar_t kSuffix[] = L".ran";
    wchar_t marker[MAX_PATH + sizeof(kSuffix) / sizeof(wchar_t)] = {};
    const DWORD length = GetModuleFileNameW(self, marker, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        lstrcatW(marker, kSuffix);
        const HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    return FALSE;
}
