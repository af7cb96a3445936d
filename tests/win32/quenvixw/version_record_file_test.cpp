#include "quenvixw/win32/version_record_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

}  // namespace
}  // namespace quenvix
