#include "cmdline/own_command_line.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenvix {
namespace {

struct PathCase {
    std::u16string_view commandLine;
    std::u16string_view arguments;
};

class ArgumentsAfterProgramPath : public testing::TestWithParam<PathCase> {};

TEST_P(ArgumentsAfterProgramPath, KeepsEverythingAfterThePathAsTyped) {
    EXPECT_EQ(quenvix::ArgumentsAfterProgramPath(GetParam().commandLine), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Table, ArgumentsAfterProgramPath,
                         testing::Values(PathCase{uR"("C:\Program Files\Q\QuenvixW.exe" /user bob notepad)",
                                                  u"/user bob notepad"},
                                         PathCase{uR"(C:\Q\QuenvixW.exe /user  "John Smith"  notepad )",
                                                  uR"(/user  "John Smith"  notepad )"},
                                         PathCase{u"QuenvixW \t  \t/domain LAB notepad", u"/domain LAB notepad"},
                                         PathCase{u"QuenvixW.exe", u""}, PathCase{u"\"C:\\Q\\QuenvixW.exe\"", u""},
                                         PathCase{u"QuenvixW.exe \t ", u""},
                                         // Quotes only group: one in the middle of the path does not end it.
                                         PathCase{uR"(C:\"Program Files"\QuenvixW.exe a)", u"a"},
                                         // No escapes in the path: a backslash before its closing quote is part of it.
                                         PathCase{uR"("C:\Q\" "x y")", uR"("x y")"},
                                         // A line that starts with a blank has an empty path.
                                         PathCase{u" notepad", u"notepad"}, PathCase{u"", u""}));

struct NameCase {
    std::u16string_view path;
    std::u16string_view name;
};

class FileNameWithoutExtension : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameWithoutExtension, DropsDirectoryAndExtension) {
    EXPECT_EQ(quenvix::FileNameWithoutExtension(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, FileNameWithoutExtension,
                         testing::Values(NameCase{uR"(C:\Program Files\Q\QuenvixW.exe)", u"QuenvixW"},
                                         NameCase{uR"(\\server\share\v1.2\Run.As.exe)", u"Run.As"},
                                         NameCase{u"Z:/work/build/QuenvixW.EXE", u"QuenvixW"},
                                         NameCase{uR"(C:\dir.d\noextension)", u"noextension"}));

}  // namespace
}  // namespace quenvix
