#include "quenvixw/win32/version_record_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../../tools/version_resource_patch.h"
#include "../test_support.h"

namespace quenvix {
namespace {

using test::RecorderAsQuenvixExecutable;
using test::RecorderExecutable;
using test::TempFolder;

// Read from the files themselves, with kernel32 alone: only the tool's own record (and the
// tests' stand-in that carries it) is ours.
TEST(VersionRecordFile, OnlyThisProjectsToolIsOwnQuenvix) {
    TempFolder folder;
    const std::filesystem::path notAProgram = folder / L"Quenvix.exe";
    std::ofstream(notAProgram) << "MZ but nothing else";
    const struct {
        std::wstring path;
        bool ours;
    } cases[] = {
        {L"" QUENVIX_EXE_PATH, true},   {RecorderAsQuenvixExecutable().native(), true},
        {L"" QUENVIXW_EXE_PATH, false}, {RecorderExecutable().native(), false},
        {notAProgram.native(), false},  {(folder / L"missing.exe").native(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOwnQuenvix(c.path), c.ours) << testing::PrintToString(c.path);
    EXPECT_TRUE(ReadVersionRecord((folder / L"missing.exe").native()).empty());
}

// The tool itself with a resource table that lies about its record: read as not ours, and
// nothing is read outside the file.
TEST(VersionRecordFile, ARecordPlacedOutsideTheFileIsNotOurs) {
    const std::vector<char> original = test::ReadWholeFile(QUENVIX_EXE_PATH);
    const auto entry = test::FindVersionResourceEntry(original);
    ASSERT_TRUE(entry.has_value());
    TempFolder folder;
    const auto writePatched = [&](const char* name, std::uint32_t address, std::uint32_t size) {
        std::vector<char> patched = original;
        test::RewriteVersionResourceEntry(patched, *entry, address, size);
        const std::filesystem::path file = folder / (std::wstring(name, name + std::strlen(name)) + L".exe");
        test::WriteWholeFile(file, patched);
        return file.native();
    };
    // The rewrite itself changes nothing when it writes the true values.
    EXPECT_TRUE(IsOwnQuenvix(writePatched("Unchanged", entry->address, entry->size)));
    for (const auto& lie : test::VersionResourceLies(*entry)) {
        const std::wstring file = writePatched(lie.name, lie.address, lie.size);
        EXPECT_TRUE(ReadVersionRecord(file).empty()) << lie.name;
        EXPECT_FALSE(IsOwnQuenvix(file)) << lie.name;
    }
}

}  // namespace
}  // namespace quenvix
