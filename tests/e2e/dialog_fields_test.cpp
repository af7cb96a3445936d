// The credential boxes: whole-text selection on keyboard focus but not on a click,
// typing, the masked password, and the option buttons enabling and disabling them.
#include <gtest/gtest.h>

#include <utility>

#include "control_names.h"
#include "dialog_launcher.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

constexpr int kBoxes[] = {id::kTxts0, id::kTxts1, id::kTxts2};
constexpr int kLabels[] = {id::kLbls0, id::kLbls1, id::kLbls2};

class DialogFields : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog_.WaitForFocus(id::kOpts1)) << "the dialog did not start on Opts(1)"; }

    void TabTo(int box, std::initializer_list<WORD> modifiers = {}) {
        dialog_.Press(VK_TAB, modifiers);
        ASSERT_TRUE(dialog_.WaitForFocus(box))
            << "expected " << ControlName(box) << ", the focus is on " << ControlName(dialog_.FocusedId());
    }

    std::pair<int, int> WholeTextOf(int box) const {
        const int length = static_cast<int>(dialog_.Text(box).size());
        return {0, length};
    }

    void ExpectCredentialsEnabled(bool enabled) const {
        for (const int control : kLabels)
            EXPECT_EQ(dialog_.IsEnabled(control), enabled) << ControlName(control);
        for (const int control : kBoxes)
            EXPECT_EQ(dialog_.IsEnabled(control), enabled) << ControlName(control);
    }

    void ExpectTextsUnchanged() const {
        EXPECT_EQ(dialog_.Text(id::kTxts0), L"bob");
        EXPECT_EQ(dialog_.Text(id::kTxts1), L"pw");
        EXPECT_EQ(dialog_.Text(id::kTxts2), L"LAB");
    }

    DialogProcess dialog_ = StartDialog(L"/user bob /password pw /domain LAB notepad");
};

TEST_F(DialogFields, TabAndShiftTabIntoABoxSelectItsWholeText) {
    for (const int box : kBoxes) {
        TabTo(box);
        EXPECT_EQ(dialog_.Selection(box), WholeTextOf(box)) << ControlName(box);
    }
    TabTo(id::kTxts1, {VK_SHIFT});
    EXPECT_EQ(dialog_.Selection(id::kTxts1), WholeTextOf(id::kTxts1));
}

TEST_F(DialogFields, TypingAfterTabReplacesTheText) {
    TabTo(id::kTxts0);
    dialog_.Type(L"carol");
    EXPECT_TRUE(WaitUntil([&] { return dialog_.Text(id::kTxts0) == L"carol"; }, std::chrono::seconds(5)))
        << "the user box holds " << testing::PrintToString(dialog_.Text(id::kTxts0));
}

TEST_F(DialogFields, PasswordBoxMasksWhatIsTyped) {
    TabTo(id::kTxts0);
    TabTo(id::kTxts1);
    const std::wstring typed = L"p a\"ss 密";
    dialog_.Type(typed);
    EXPECT_TRUE(WaitUntil([&] { return dialog_.Text(id::kTxts1) == typed; }, std::chrono::seconds(5)))
        << "the password box holds " << testing::PrintToString(dialog_.Text(id::kTxts1));
    EXPECT_EQ(dialog_.PasswordChar(id::kTxts1), L'*');
}

TEST_F(DialogFields, ClickIntoABoxPutsTheCaretWhereClickedWithoutSelecting) {
    // The texts are far shorter than half a box: a click at the centre lands after them.
    for (const int box : {id::kTxts2, id::kTxts0}) {
        dialog_.Click(box);
        ASSERT_TRUE(dialog_.WaitForFocus(box)) << ControlName(box);
        dialog_.Sync();
        const int length = static_cast<int>(dialog_.Text(box).size());
        EXPECT_EQ(dialog_.Selection(box), std::make_pair(length, length)) << ControlName(box);
    }
    dialog_.ClickAtOffset(id::kTxts1, 2);
    ASSERT_TRUE(dialog_.WaitForFocus(id::kTxts1));
    dialog_.Sync();
    EXPECT_EQ(dialog_.Selection(id::kTxts1), std::make_pair(0, 0));
}

TEST_F(DialogFields, OptionsDisableAndEnableTheCredentialsKeepingTheirTexts) {
    dialog_.Click(id::kOpts0);
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsChecked(id::kOpts0); })) << "the click did not select Opts(0)";
    ASSERT_TRUE(WaitUntil([&] { return !dialog_.IsEnabled(id::kTxts2); })) << "the boxes stayed enabled";
    ExpectCredentialsEnabled(false);
    ExpectTextsUnchanged();

    dialog_.Click(id::kOpts1);
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsChecked(id::kOpts1); })) << "the click did not select Opts(1)";
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsEnabled(id::kTxts2); })) << "the boxes stayed disabled";
    ExpectCredentialsEnabled(true);
    ExpectTextsUnchanged();

    // Clicking the option that is already selected changes nothing.
    dialog_.Click(id::kOpts1);
    ASSERT_TRUE(dialog_.WaitForFocus(id::kOpts1));
    dialog_.Sync();
    EXPECT_TRUE(dialog_.IsChecked(id::kOpts1));
    ExpectCredentialsEnabled(true);
    ExpectTextsUnchanged();
}

}  // namespace
}  // namespace quenvix::e2e
