#pragma once
// What Wine's stub of CreateProcessWithLogonW was handed. The stub fails, but under
// WINEDEBUG=fixme+advapi it prints its arguments on Wine's own standard error (not the
// Windows program's), which the test's registration sends to the file QUENVIX_WINE_STDERR:
//   0024:fixme:advapi:CreateProcessWithLogonW L"bob" (null) L"pw" 0x00000001 L"C:\\app.exe"
//     L"app.exe \"a b\"" 0x00000000 0000000000000000 L"C:\\cur" 000000000021F7E0 ... stub
// Texts are written with \\, \", \n, \r, \t and \XXXX (a UTF-16 unit in hexadecimal); a
// text cut short is followed by "...".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix::e2e {

struct LogonCall {
    std::wstring application;
    std::wstring commandLine;
    std::wstring folder;
    bool cutShort = false;  // Wine printed only the start of one of these texts
};

// The last call in `trace` (the file's bytes); none when there is none.
std::optional<LogonCall> LastLogonCall(std::string_view trace);

// The file's contents so far; empty when the test runs without one.
std::string ReadLogonTrace();

}  // namespace quenvix::e2e
