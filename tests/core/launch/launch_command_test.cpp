#include "launch/launch_command.h"

#include <gtest/gtest.h>

#include <string>

namespace quenvix {
namespace {

TEST(IsDirectStart, OnlyTheCurrentUserInAnEmptyOrTheDefaultDomain) {
    const struct {
        std::u16string_view user, domain, currentUser, defaultDomain;
        bool direct;
    } cases[] = {
        {u"alice", u"", u"alice", u"LAB", true},
        {u"alice", u"LAB", u"alice", u"LAB", true},
        {u"alice", u"lab", u"alice", u"LAB", false},
        {u"Alice", u"", u"alice", u"LAB", false},
        {u"bob", u"LAB", u"alice", u"LAB", false},
        {u"alice", u"", u"", u"LAB", false},   // no current user known
        {u"alice", u"", u"alice", u"", true},  // no default domain known
        {u"alice", u"LAB", u"alice", u"", false},
        {u"alice ", u"", u"alice", u"LAB", false},  // the caller trims, not this
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.user) + u"|" + std::u16string(c.domain) + u"|" +
                                            std::u16string(c.currentUser) + u"|" + std::u16string(c.defaultDomain)));
        EXPECT_EQ(IsDirectStart(c.user, c.domain, c.currentUser, c.defaultDomain), c.direct);
    }
}

TEST(ComposeQuenvixCommandLine, PiecesOrderAndSpacing) {
    const struct {
        std::u16string_view user, password, domain, options, program, expected;
    } cases[] = {
        {u"bob", u"", u"LAB", u"", u"notepad", u"Quenvix /user bob /domain LAB  notepad"},
        {u"bob", u"", u"", u" /x 1", u"notepad", u"Quenvix /user bob  /x 1 notepad"},
        {u"bob", u"secret", u"", u"", u"notepad", u"Quenvix /user bob /password secret  notepad"},
        {u"bob", u"secret", u"LAB", u" /x", u"\"C:\\Tools\\app.exe\"",
         u"Quenvix /user bob /password secret /domain LAB  /x \"C:\\Tools\\app.exe\""},
        // Values that would fall apart are quoted; the password keeps its outer spaces.
        {u"bob", u" two words ", u"", u"", u"notepad", u"Quenvix /user bob /password \" two words \"  notepad"},
        {u"John Smith", u"p\"w", u"MY LAB", u"", u"notepad",
         u"Quenvix /user \"John Smith\" /password \"p\\\"w\" /domain \"MY LAB\"  notepad"},
        // A value quoted by the user, and the options and program, go as written.
        {u"\"j doe\"", u"", u"", u" \"a b\" c\\", u"\"x y\\\"", u"Quenvix /user \"j doe\"  \"a b\" c\\ \"x y\\\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.expected)));
        EXPECT_EQ(ComposeQuenvixCommandLine(c.user, c.password, c.domain, c.options, c.program).View(), c.expected);
    }
}

}  // namespace
}  // namespace quenvix
