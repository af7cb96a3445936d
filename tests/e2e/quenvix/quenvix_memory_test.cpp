// Quenvix.exe started hidden keeps no copy of the password while its error box waits for
// the user, however the start failed. What may hold it: the process's own command line,
// which Windows keeps, and under Wine the argv of ucrtbase.dll, a second C runtime that
// Wine's own sechost.dll loads and that builds its argv when it loads, and Wine's trace of
// its logon stub.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/system_library.h"
#include "common/win32/unique_handle.h"
#include "driver/message_box_view.h"
#include "launch_sandbox.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

constexpr std::wstring_view kPassword = L"Kw3x-unseen-Zq7";

template <typename T>
std::optional<T> ReadRemote(HANDLE process, std::uintptr_t address) {
    T value{};
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(address), &value, sizeof(value), &read) ||
        read != sizeof(value))
        return std::nullopt;
    return value;
}

// Where the arguments of Wine's ucrtbase.dll lie in the process: a builtin DLL sits at the
// same address in every process, so its variables do too.
std::set<std::uintptr_t> SecondRuntimeArguments(HANDLE process) {
    std::set<std::uintptr_t> arguments;
    const HMODULE ucrt = GetModuleHandleW(L"ucrtbase.dll");
    if (ucrt == nullptr) return arguments;
    const auto argcAt = LibraryFunction<int* (*)()>(ucrt, "__p___argc");
    for (const char* name : {"__p___argv", "__p___wargv"}) {
        const auto argvAt = LibraryFunction<void** (*)()>(ucrt, name);
        if (argcAt == nullptr || argvAt == nullptr) continue;
        const auto argc = ReadRemote<int>(process, reinterpret_cast<std::uintptr_t>(argcAt()));
        const auto argv = ReadRemote<std::uintptr_t>(process, reinterpret_cast<std::uintptr_t>(argvAt()));
        for (int i = 0; argc && argv && *argv != 0 && i < *argc; ++i) {
            if (const auto argument = ReadRemote<std::uintptr_t>(process, *argv + sizeof(void*) * std::size_t(i)))
                arguments.insert(*argument);
        }
    }
    return arguments;
}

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

// The addresses where the password stands, as UTF-16 or as single bytes, outside every copy
// of `commandLine` and every argument in `allowed`.
template <typename Char>
void FindOutside(std::basic_string_view<Char> memory, std::uintptr_t base, std::basic_string_view<Char> secret,
                 std::basic_string_view<Char> commandLine, const std::set<std::uintptr_t>& allowed,
                 std::vector<std::uintptr_t>& found) {
    const std::size_t offset = commandLine.find(secret);
    for (std::size_t at = memory.find(secret); at != memory.npos; at = memory.find(secret, at + 1)) {
        const std::uintptr_t address = base + at * sizeof(Char);
        const bool inCommandLine = at >= offset && memory.substr(at - offset, commandLine.size()) == commandLine;
        if (!inCommandLine && allowed.count(address) == 0 && !InWineDebugString(memory, at, secret.size()))
            found.push_back(address);
    }
}

// Where the password stands in the committed private memory of the process, but for the
// places it may.
std::vector<std::uintptr_t> PasswordCopies(DWORD processId, const std::wstring& commandLine) {
    std::vector<std::uintptr_t> found;
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) {
        ADD_FAILURE() << "OpenProcess failed with " << GetLastError();
        return found;
    }
    const std::set<std::uintptr_t> allowed = SecondRuntimeArguments(process.Get());
    const std::string narrowPassword(kPassword.begin(), kPassword.end());  // ASCII only
    const std::string narrowCommandLine(commandLine.begin(), commandLine.end());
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
        FindOutside(std::wstring_view(reinterpret_cast<const wchar_t*>(bytes.data()), read / sizeof(wchar_t)), base,
                    kPassword, std::wstring_view(commandLine), allowed, found);
        FindOutside(std::string_view(bytes.data(), read), base, std::string_view(narrowPassword),
                    std::string_view(narrowCommandLine), allowed, found);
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

TEST_P(QuenvixMemoryWhileItsBoxWaits, HoldsThePasswordOnlyInItsCommandLine) {
    sandbox_.InstallQuenvixBesideQuenvixW();
    QuenvixStart start;
    start.executable = sandbox_.QuenvixPath();
    start.arguments = L"/user bob /password " + std::wstring(kPassword) + L" " + GetParam().arguments;
    start.hidden = true;
    QuenvixProcess run = QuenvixProcess::Start(start);
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, L"Quenvix");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    EXPECT_EQ(PasswordCopies(run.Id(), L"\"" + start.executable + L"\" " + start.arguments),
              std::vector<std::uintptr_t>{});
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
