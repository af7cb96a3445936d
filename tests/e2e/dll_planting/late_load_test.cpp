// Loads made after start-up, from a folder where someone laid DLLs beside the program, with
// Wine told to prefer those over its own. Under Wine every library the programs load at run
// time by name on their own paths comes from the system folder (or ignores the restriction,
// see CMakeLists.txt), so the planting tests alone cannot tell whether a program restricts
// its DLL search: here a thread of the test's makes the running program load a planted name
// (as Windows does on its behalf for themes and input methods), and LoadSystemLibrary is
// tried in a program without any restriction of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/win32/system_library.h"
#include "common/win32/unique_handle.h"
#include "dll_planting/planted_dll_folder.h"
#include "driver/dialog_process.h"
#include "driver/e2e_settings.h"
#include "driver/message_box_view.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

constexpr wchar_t kPlantedName[] = L"dwmapi.dll";

// Has process `id` load `fileName` by its plain name, on a thread of its own, and waits
// for the load to end.
void LoadByNameInside(DWORD id, const wchar_t* fileName) {
    UniqueHandle process(OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                         PROCESS_VM_WRITE | PROCESS_VM_READ | SYNCHRONIZE,
                                     FALSE, id));
    if (!process) throw std::runtime_error("OpenProcess failed with " + std::to_string(GetLastError()));
    const SIZE_T bytes = (std::wcslen(fileName) + 1) * sizeof(wchar_t);
    void* name = VirtualAllocEx(process.Get(), nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (name == nullptr || !WriteProcessMemory(process.Get(), name, fileName, bytes, nullptr))
        throw std::runtime_error("writing the name into the process failed");
    // kernel32 lies at the same address in every process.
    const auto load = LibraryFunction<LPTHREAD_START_ROUTINE>(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW");
    UniqueHandle thread(CreateRemoteThread(process.Get(), nullptr, 0, load, name, 0, nullptr));
    if (!thread) throw std::runtime_error("CreateRemoteThread failed with " + std::to_string(GetLastError()));
    WaitForSingleObject(thread.Get(), 20000);
    VirtualFreeEx(process.Get(), name, 0, MEM_RELEASE);
}

class LateLoads : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_THAT(NativeFirstDllNames(), testing::Contains(std::wstring(kPlantedName, 6)))
            << "the planted name is not loaded native first: the test would prove nothing";
    }
};

TEST_F(LateLoads, QuenvixWWhileItsDialogIsShownLoadsNoneOfThem) {
    const PlantedDllFolder folder(Settings().quenvixW, L"QuenvixW.exe", Settings().plantedDll, NativeFirstDllNames());
    try {
        DialogProcess dialog = DialogProcess::Start(folder.ExecutableWith(L"/user bob /domain LAB notepad"));
        LoadByNameInside(dialog.Process().Id(), kPlantedName);
        dialog.Press(VK_ESCAPE);
        EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs after Esc";
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder.LoadedDlls(), testing::IsEmpty());
}

TEST_F(LateLoads, QuenvixWhileItsErrorBoxWaitsLoadsNoneOfThem) {
    const PlantedDllFolder folder(Settings().quenvix, L"Quenvix.exe", Settings().plantedDll, NativeFirstDllNames());
    try {
        QuenvixStart start;
        start.executable = folder.PathOf(L"Quenvix.exe");
        start.arguments = L"/user bob /password secret cmd.exe";
        start.hidden = true;
        start.currentDirectory = folder.PathOf(L"");
        QuenvixProcess run = QuenvixProcess::Start(start);
        const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, L"Quenvix");
        ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
        LoadByNameInside(run.Id(), kPlantedName);
        box->ClickButton(IDOK);
        EXPECT_EQ(run.WaitForExit(), 2u);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder.LoadedDlls(), testing::IsEmpty());
}

// mpr.dll is planted too; the probe ends with 0 when it loaded the system's.
TEST_F(LateLoads, LoadSystemLibraryInAProgramWithoutRestrictionTakesTheSystemFoldersOnly) {
    const std::filesystem::path probe =
        std::filesystem::path(Settings().plantedDll).parent_path() / L"quenvix_system_library_probe.exe";
    const PlantedDllFolder folder(probe, L"probe.exe", Settings().plantedDll, NativeFirstDllNames());
    try {
        const ChildProcess process = ChildProcess::Start(folder.ExecutableWith(L""));
        EXPECT_EQ(process.WaitForExit(), 0u) << "mpr.dll was not loaded";
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder.LoadedDlls(), testing::IsEmpty());
}

}  // namespace
}  // namespace quenvix::e2e
