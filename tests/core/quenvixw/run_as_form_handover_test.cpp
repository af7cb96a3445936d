// How OK hands the password to Quenvix: on its standard input when the Quenvix found is
// this project's, on its command line otherwise; and the boxes' texts as typed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes.h"

namespace quenvix::test {
namespace {

struct HandOverCase {
    const char* name;
    bool quenvixIsOurs;
    std::u16string_view commandLine;  // ours
    std::u16string_view passwordBox;  // as it is at OK; nothing: as pre-filled
    std::u16string_view composed;
    std::optional<std::string> input;
};

class RunAsFormHandOver : public testing::TestWithParam<HandOverCase> {};

TEST_P(RunAsFormHandOver, PasswordGoesToInputOnlyForOurQuenvix) {
    const HandOverCase& c = GetParam();
    DialogHarness dialog;
    dialog.starter.quenvixIsOurs = c.quenvixIsOurs;
    dialog.LoadWith(c.commandLine);
    if (c.passwordBox != u"-") dialog.controls.texts[Control::PasswordBox] = c.passwordBox;

    dialog.form.OkClicked();

    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    const auto& start = dialog.starter.starts[0];
    EXPECT_EQ(start.target, StartTarget::Quenvix);
    EXPECT_EQ(start.mode, ShowMode::Hidden);
    EXPECT_EQ(start.commandLine, c.composed);
    EXPECT_EQ(start.input, c.input);
    EXPECT_TRUE(dialog.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunAsFormHandOver,
    testing::Values(HandOverCase{"OursTyped", true, u"/user bob /domain LAB notepad", u"secret",
                                 u"Quenvix /user bob /passwordstdin /domain LAB  notepad", "secret\r\n"},
                    HandOverCase{"OursTypedInQuotes", true, u"/user bob notepad", u"\"abc\"",
                                 u"Quenvix /user bob /passwordstdin  notepad", "\"abc\"\r\n"},
                    HandOverCase{"OursEmpty", true, u"/user bob notepad", u"",
                                 u"Quenvix /user bob /passwordstdin  notepad", "\r\n"},
                    HandOverCase{"OursNonAscii", true, u"/user bob notepad", u"密码 pw",
                                 u"Quenvix /user bob /passwordstdin  notepad", "\xE5\xAF\x86\xE7\xA0\x81 pw\r\n"},
                    // Pre-filled from a quoted token: what the command line would have given Quenvix.
                    HandOverCase{"OursPreFilled", true, u"/user bob /password \"a b\" /x 1 notepad", u"-",
                                 u"Quenvix /user bob /passwordstdin  /x 1 notepad", "a b\r\n"},
                    HandOverCase{"OtherTyped", false, u"/user bob /domain LAB notepad", u"secret",
                                 u"Quenvix /user bob /password secret /domain LAB  notepad", std::nullopt},
                    HandOverCase{"OtherTypedInQuotes", false, u"/user bob notepad", u"\"abc\"",
                                 u"Quenvix /user bob /password \"\\\"abc\\\"\"  notepad", std::nullopt},
                    HandOverCase{"OtherEmpty", false, u"/user bob notepad", u"", u"Quenvix /user bob  notepad",
                                 std::nullopt},
                    HandOverCase{"OtherPreFilled", false, u"/user bob /password \"a b\" notepad", u"-",
                                 u"Quenvix /user bob /password \"a b\"  notepad", std::nullopt},
                    // Edited to a text of the same length: typed, so exact.
                    HandOverCase{"OtherEditedToSameLength", false, u"/user bob /password \"ab\" notepad", u"\"cd\"",
                                 u"Quenvix /user bob /password \"\\\"cd\\\"\"  notepad", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The user and domain boxes by the same rule: typed text arrives exactly, a box left as
// its quoted token passes that token.
TEST(RunAsFormHandOverBoxes, TypedTextIsExactPreFilledTokenAsWritten) {
    const struct {
        std::u16string_view commandLine;
        std::u16string_view user;  // "-": as pre-filled
        std::u16string_view composed;
    } cases[] = {
        {u"/user \"j doe\" notepad", u"-", u"Quenvix /user \"j doe\" /passwordstdin  notepad"},
        {u"/user \"j doe\" notepad", u"\"j doe\" ", u"Quenvix /user \"j doe\" /passwordstdin  notepad"},
        {u"/user bob notepad", u"\"j doe\"", u"Quenvix /user \"\\\"j doe\\\"\" /passwordstdin  notepad"},
        {u"/user bob notepad", u"LAB\\j doe\\", u"Quenvix /user \"LAB\\j doe\\\\\" /passwordstdin  notepad"},
    };
    for (const auto& c : cases) {
        DialogHarness dialog;
        dialog.starter.quenvixIsOurs = true;
        dialog.LoadWith(c.commandLine);
        if (c.user != u"-") dialog.controls.texts[Control::UserBox] = c.user;
        dialog.form.OkClicked();
        ASSERT_EQ(dialog.starter.starts.size(), 1U);
        EXPECT_EQ(dialog.starter.starts[0].commandLine, c.composed);
    }
}

// Wiped means every byte of the buffer is zero; a wipe keeps the buffer, so it can still
// be read while its owner lives.
TEST(RunAsFormHandOverWipe, InputIsWipedBeforeAFailureShows) {
    DialogHarness dialog;
    dialog.starter.quenvixIsOurs = true;
    dialog.LoadWith(u"/user bob notepad");
    dialog.controls.texts[Control::PasswordBox] = u"a password too long for a short-string buffer";
    dialog.starter.failureCode = 2U;
    std::optional<std::string> inputWhileShowing;
    dialog.host.whileShowing = [&] { inputWhileShowing = std::string(dialog.starter.handedInput); };

    dialog.form.OkClicked();

    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    ASSERT_TRUE(inputWhileShowing.has_value());
    EXPECT_EQ(*inputWhileShowing, std::string(dialog.starter.starts[0].input->size(), '\0'));
}

}  // namespace
}  // namespace quenvix::test
