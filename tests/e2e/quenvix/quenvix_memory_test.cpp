// Quenvix.exe started hidden keeps no copy of the password while its error box waits for
// the user, however the start failed: not in its own command lines (the one other
// processes read, the ANSI one, the C runtime's) and not in the argv and command lines of
// ucrtbase.dll, a second C runtime that Wine's own sechost.dll loads and that builds them
// when it loads. Wine's trace of its logon stub is left aside.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/unique_handle.h"
#include "driver/message_box_view.h"
#include "launch_sandbox.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

constexpr std::wstring_view kPassword = L"Kw3x-unseen-Zq7";

// Wine's stub of the logon call formats its arguments for its trace, each as L"...", into
// the thread's buffer of debug strings, which a later trace may or may not overwrite
// before the box waits. Windows has no such buffer and Quenvix writes no such text.
template <typename Char>
bool InWineDebugString(std::basic_string_view<Char> memory, std::size_t at, std::size_t length) {
    if constexpr (sizeof(Char) != 1) {
        return false;
    } else {
        return at >= 2 && memory[at - 2] == 'L' && memory[at - 1] == '"' && at + length < memory.size() &&
               memory[at + length] == '"';
    }
}

// The addresses where `secret` stands in `memory`, which lies at `base`, but for Wine's
// trace strings.
template <typename Char>
void FindAll(std::basic_string_view<Char> memory, std::uintptr_t base, std::basic_string_view<Char> secret,
             std::vector<std::uintptr_t>& found) {
    for (std::size_t at = memory.find(secret); at != memory.npos; at = memory.find(secret, at + 1)) {
        if (!InWineDebugString(memory, at, secret.size())) found.push_back(base + at * sizeof(Char));
    }
}

// Where the password stands, as UTF-16 or as single bytes, in the committed private memory
// of the process.
std::vector<std::uintptr_t> PasswordCopies(DWORD processId) {
    std::vector<std::uintptr_t> found;
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) {
        ADD_FAILURE() << "OpenProcess failed with " << GetLastError();
        return found;
    }
    const std::string narrowPassword(kPassword.begin(), kPassword.end());  // ASCII only
    MEMORY_BASIC_INFORMATION region{};
    for (std::uintptr_t address = 0;
         VirtualQueryEx(process.Get(), reinterpret_cast<const void*>(address), &region, sizeof(region)) != 0;
         address = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize) {
        if (region.State != MEM_COMMIT || region.Type != MEM_PRIVATE || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)))
            continue;
        std::vector<char> bytes(region.RegionSize);
        SIZE_T read = 0;
        if (!ReadProcessMemory(process.Get(), region.BaseAddress, bytes.data(), bytes.size(), &read)) continue;
        const auto base = reinterpret_cast<std::uintptr_t>(region.BaseAddress);
        FindAll(std::wstring_view(reinterpret_cast<const wchar_t*>(bytes.data()), read / sizeof(wchar_t)), base,
                kPassword, found);
        FindAll(std::string_view(bytes.data(), read), base, std::string_view(narrowPassword), found);
    }
    return found;
}

struct FailureCase {
    const char* name;
    std::wstring arguments;  // after "/user bob /password <password> "
    friend void PrintTo(const FailureCase& row, std::ostream* os) { *os << row.name; }
};

class QuenvixMemoryWhileItsBoxWaits : public testing::TestWithParam<FailureCase> {
protected:
    LaunchSandbox sandbox_;
};

TEST_P(QuenvixMemoryWhileItsBoxWaits, HoldsNoCopyOfThePassword) {
    sandbox_.InstallQuenvixBesideQuenvixW();
    QuenvixStart start;
    start.executable = sandbox_.QuenvixPath();
    start.arguments = L"/user bob /password " + std::wstring(kPassword) + L" " + GetParam().arguments;
    start.hidden = true;
    QuenvixProcess run = QuenvixProcess::Start(start);
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, L"Quenvix");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    EXPECT_EQ(PasswordCopies(run.Id()), std::vector<std::uintptr_t>{});
    box->ClickButton(IDOK);
    EXPECT_EQ(run.WaitForExit(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Failures, QuenvixMemoryWhileItsBoxWaits,
                         testing::Values(FailureCase{"LogonFailed",
                                                     L"cmd.exe /c exit"},  // Wine's logon call always fails
                                         FailureCase{"ProgramNotFound", L"no-such-program"},
                                         FailureCase{"CommandLineTooLong", L"cmd.exe /c " + std::wstring(1100, L'x')}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quenvix::e2e
