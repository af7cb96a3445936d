// After WipeEditText, no piece of the password is left anywhere in the process's own
// memory, not only in the buffer the edit hands out: its undo handling copies text
// elsewhere in the heap.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/win32/unique_handle.h"
#include "quenvixw/win32/edit_wipe.h"

namespace quenvix {
namespace {

// Whether `text` stands in committed private memory (heaps, stacks) of this process. The
// texts searched for are literals, which lie in the image.
bool ProcessMemoryHolds(std::wstring_view text) {
    std::vector<wchar_t> copy;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof(region)) != 0;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State != MEM_COMMIT || region.Type != MEM_PRIVATE || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)))
            continue;
        // Copied first: a region may change or go while it is read.
        copy.assign(region.RegionSize / sizeof(wchar_t), L'\0');
        SIZE_T read = 0;
        if (!ReadProcessMemory(GetCurrentProcess(), region.BaseAddress, copy.data(), region.RegionSize, &read))
            continue;
        if (std::wstring_view(copy.data(), read / sizeof(wchar_t)).find(text) != std::wstring_view::npos) return true;
    }
    return false;
}

TEST(WipeEditText, LeavesNoPieceOfThePasswordAnywhereInTheProcess) {
    UniqueWindow edit(CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_PASSWORD | ES_AUTOHSCROLL, 0, 0, 200, 40, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(edit);
    SetWindowTextW(edit.Get(), L"correct horse battery");
    // Typing over part of it leaves the replaced characters in the undo buffer.
    SendMessageW(edit.Get(), EM_SETSEL, 8, 13);
    SendMessageW(edit.Get(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"mouse"));
    ASSERT_TRUE(ProcessMemoryHolds(L"orse")) << "the search cannot see the undo buffer";
    ASSERT_TRUE(ProcessMemoryHolds(L"battery")) << "the search cannot see the text";

    WipeEditText(edit.Get());

    for (const std::wstring_view piece : {L"correct", L"mouse", L"battery", L"orse"})
        EXPECT_FALSE(ProcessMemoryHolds(piece)) << std::string(piece.begin(), piece.end());
}

}  // namespace
}  // namespace quenvix
