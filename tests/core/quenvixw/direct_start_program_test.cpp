/*
 * Runs FindDirectStartProgram on a fake file system and checks the lookup result, the path handed
 * back and whether any file was probed. A bare name is searched for, with .exe added when it has
 * no extension. A token with a folder part comes back without its quotes and unsearched.
 */
#include "quenvixw/direct_start_program.h"

#include <gtest/gtest.h>

#include <string>

#include "../common/fake_file_system.h"

namespace quenvix::test {
namespace {

struct DirectCase {
    std::u16string_view token;
    ProgramLookup lookup;
    std::u16string_view path;
    // False where the token alone settles the result: an empty name or one with a folder part.
    bool searched = true;
};

TEST(FindDirectStartProgram, SearchesBareNamesOnlyAndReadsTheNameLikeTheProcessStart) {
    FakeFileSystem files;
    // planted.exe lies in a folder the search must leave out; tool.cmd is there to show that plain
    // tool is tried as tool.exe and not found.
    files.files = {u"C:\\Windows\\system32\\notepad.exe", u"C:\\Tools\\tool.cmd", u"C:\\Work\\local.exe",
                   u"C:\\Users\\me\\Downloads\\planted.exe"};
    const DirectCase cases[] = {
        {u"notepad", ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
        {u"\"notepad\"", ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
        {u"notepad.exe", ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
        // The process start reads the name up to the closing quote.
        {u"\"notepad\".txt", ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
        {u"tool.cmd", ProgramLookup::Found, u"C:\\Tools\\tool.cmd"},
        {u"local", ProgramLookup::Found, u"C:\\Work\\local.exe"},
        {u"planted", ProgramLookup::NotFound, u"planted.exe"},
        {u"tool", ProgramLookup::NotFound, u"tool.exe"},
        {u"\"\"", ProgramLookup::NotFound, u"", false},
        {u".\\setup", ProgramLookup::NamesFolder, u".\\setup", false},
        {u"\"C:\\Program Files\\app.exe\"", ProgramLookup::NamesFolder, u"C:\\Program Files\\app.exe", false},
        {u"\"C:\\unclosed dir\\app.exe", ProgramLookup::NamesFolder, u"C:\\unclosed dir\\app.exe", false},
    };
    for (const DirectCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.token)));
        // The cases share one fake, so probes left from an earlier case would count as a search in
        // this one.
        files.probed.clear();
        const DirectStartProgram program = FindDirectStartProgram(files, c.token);
        EXPECT_EQ(program.lookup, c.lookup);
        EXPECT_EQ(program.path, c.path);
        EXPECT_EQ(!files.probed.empty(), c.searched);
    }
}

}  // namespace
}  // namespace quenvix::test
