#pragma once
// What the hostile command-line tests share: the size of a full Windows command line and
// the checks that every case ends with, whatever the program showed.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/windows_headers.h"
#include "driver/child_process.h"
#include "driver/windows_of_process.h"

namespace quenvix::e2e::hostile {

// The most characters CreateProcessW accepts in a command line, its NUL not counted.
inline constexpr std::size_t kMaxCommandLine = 32766;

inline std::wstring Repeat(std::wstring_view piece, std::size_t count) {
    std::wstring text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text.append(piece);
    return text;
}

// Characters of arguments that fill the command line of `executable` exactly: the
// driver writes the path in quotes and one space before them.
inline std::size_t ArgumentRoom(const std::wstring& executable) { return kMaxCommandLine - executable.size() - 3; }

// gtest's name for a case of a table whose rows carry a `name`.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& row) const {
        return row.param.name;
    }
};

inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

// Paths as Windows compares them: without regard to case.
inline bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// Code units in hexadecimal: failure messages stay readable for surrogates and controls.
inline std::string Units(std::wstring_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const wchar_t unit : text) {
        if (unit >= 0x21 && unit < 0x7F) {
            out.push_back(static_cast<char>(unit));
            continue;
        }
        out += "<U+";
        for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(unit >> shift) & 0xF]);
        out += ">";
    }
    return out;
}

// Sets a control's text from outside, as WM_SETTEXT, which Windows copies across processes.
inline bool SetTextOf(HWND control, const std::wstring& text) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000,
                               &result) != 0 &&
           result == TRUE;
}

inline void ExpectOnlyVisibleWindow(const ChildProcess& process, HWND window) {
    EXPECT_EQ(VisibleTopLevelWindowsOf(process.Id()), std::vector<HWND>{window})
        << "QuenvixW.exe shows other windows as well";
}

// The program ends by itself with exit code 0 and has started nothing.
inline void ExpectCleanEndWithoutStart(const ChildProcess& process) {
    const std::optional<DWORD> code = process.WaitForExit();
    ASSERT_TRUE(code.has_value()) << "QuenvixW.exe still runs";
    EXPECT_EQ(*code, 0u) << "QuenvixW.exe ended with an error code";
    EXPECT_TRUE(process.WaitForAllEnded());
    EXPECT_EQ(process.StartedProcessCount(), 1u) << "QuenvixW.exe started another process";
}

}  // namespace quenvix::e2e::hostile
