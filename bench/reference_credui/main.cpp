// The system's credential prompt, pre-filled like the run-as dialog's typical start; it
// gives start-up times a second yardstick. Esc cancels it.
#include "common/win32/windows_headers.h"

#include <wincred.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Holds what the user typed; wiped when it goes.
template <std::size_t N>
struct WipedBuffer {
    std::array<wchar_t, N> text{};
    WipedBuffer() = default;
    WipedBuffer(const WipedBuffer&) = delete;
    WipedBuffer& operator=(const WipedBuffer&) = delete;
    ~WipedBuffer() { SecureZeroMemory(text.data(), sizeof text); }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CREDUI_INFOW info{};
    info.cbSize = sizeof info;
    info.pszCaptionText = L"Credential prompt";
    info.pszMessageText = L"notepad";
    WipedBuffer<CREDUI_MAX_USERNAME_LENGTH + 1> user;
    WipedBuffer<CREDUI_MAX_PASSWORD_LENGTH + 1> password;
    constexpr wchar_t kUser[] = L"LAB\\bob";
    std::copy(std::begin(kUser), std::end(kUser), user.text.begin());
    BOOL save = FALSE;
    const DWORD status = CredUIPromptForCredentialsW(
        &info, L"LAB", nullptr, 0, user.text.data(), static_cast<ULONG>(user.text.size()), password.text.data(),
        static_cast<ULONG>(password.text.size()), &save,
        CREDUI_FLAGS_GENERIC_CREDENTIALS | CREDUI_FLAGS_ALWAYS_SHOW_UI | CREDUI_FLAGS_DO_NOT_PERSIST);
    return status == NO_ERROR || status == ERROR_CANCELLED ? 0 : 1;
}
