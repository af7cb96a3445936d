// An edit control that held a password keeps none of its characters once wiped. Only a
// multi-line edit hands out its text buffer (EM_GETHANDLE); its buffer and undo handling
// are the single-line password box's.
#include "quenvixw/win32/edit_wipe.h"

#include <gtest/gtest.h>

#include <string_view>

#include "common/win32/unique_handle.h"

namespace quenvix {
namespace {

constexpr std::wstring_view kSecret = L"correct horse battery";

// Whether the edit's whole buffer, in use or not, still holds `text`.
bool BufferHolds(HWND edit, std::wstring_view text) {
    const auto buffer = reinterpret_cast<HLOCAL>(SendMessageW(edit, EM_GETHANDLE, 0, 0));
    if (buffer == nullptr) {
        ADD_FAILURE() << "the edit gave no buffer";
        return false;
    }
    const auto* units = static_cast<const wchar_t*>(LocalLock(buffer));
    const std::wstring_view whole(units, LocalSize(buffer) / sizeof(wchar_t));
    const bool holds = whole.find(text) != std::wstring_view::npos;
    LocalUnlock(buffer);
    return holds;
}

TEST(WipeEditText, LeavesNoCharacterOfTheTextInTheBufferAndNothingToUndo) {
    UniqueWindow edit(CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_MULTILINE | ES_AUTOHSCROLL, 0, 0, 200, 40, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(edit);
    SetWindowTextW(edit.Get(), std::wstring(kSecret).c_str());
    // Typing over part of it leaves the replaced characters in the undo buffer.
    SendMessageW(edit.Get(), EM_SETSEL, 8, 13);
    SendMessageW(edit.Get(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"mouse"));
    ASSERT_TRUE(SendMessageW(edit.Get(), EM_CANUNDO, 0, 0));
    ASSERT_TRUE(BufferHolds(edit.Get(), L"correct mouse battery"));

    WipeEditText(edit.Get());

    EXPECT_EQ(GetWindowTextLengthW(edit.Get()), 0);
    EXPECT_FALSE(SendMessageW(edit.Get(), EM_CANUNDO, 0, 0));
    EXPECT_FALSE(BufferHolds(edit.Get(), L"correct"));
    EXPECT_FALSE(BufferHolds(edit.Get(), L"battery"));
    // What EM_UNDO would bring back, had the undo buffer survived.
    SendMessageW(edit.Get(), EM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowTextLengthW(edit.Get()), 0);
}

TEST(WipeEditText, EmptyEditAndNoEditAreLeftAlone) {
    WipeEditText(nullptr);
    UniqueWindow edit(CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(edit);
    WipeEditText(edit.Get());
    EXPECT_EQ(GetWindowTextLengthW(edit.Get()), 0);
}

}  // namespace
}  // namespace quenvix
