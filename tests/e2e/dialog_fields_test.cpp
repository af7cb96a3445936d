// The credential boxes: whole-text selection on keyboard focus but not on a click,
// typing, the masked password, and the option buttons enabling and disabling them.
#include <gtest/gtest.h>

#include <utility>

#include "control_names.h"
#include "dialog_launcher.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

constexpr int kBoxes[] = {id::kUserBox, id::kPasswordBox, id::kDomainBox};
constexpr int kLabels[] = {id::kUserLabel, id::kPasswordLabel, id::kDomainLabel};

class DialogFields : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.WaitForFocus(id::kEnteredUserOption)) << "the dialog did not start on EnteredUserOption";
    }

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
        for (const int control : kLabels) EXPECT_EQ(dialog_.IsEnabled(control), enabled) << ControlName(control);
        for (const int control : kBoxes) EXPECT_EQ(dialog_.IsEnabled(control), enabled) << ControlName(control);
    }

    void ExpectTextsUnchanged() const {
        EXPECT_EQ(dialog_.Text(id::kUserBox), L"bob");
        EXPECT_EQ(dialog_.Text(id::kPasswordBox), L"pw");
        EXPECT_EQ(dialog_.Text(id::kDomainBox), L"LAB");
    }

    DialogProcess dialog_ = StartDialog(L"/user bob /password pw /domain LAB notepad");
};

TEST_F(DialogFields, TabAndShiftTabIntoABoxSelectItsWholeText) {
    // The dialog manager itself selects an edit's text on Tab and access keys; RunAsFormFields tests the program's own.
    for (const int box : kBoxes) {
        TabTo(box);
        EXPECT_EQ(dialog_.Selection(box), WholeTextOf(box)) << ControlName(box);
    }
    TabTo(id::kPasswordBox, {VK_SHIFT});
    EXPECT_EQ(dialog_.Selection(id::kPasswordBox), WholeTextOf(id::kPasswordBox));
}

TEST_F(DialogFields, TypingAfterTabReplacesTheText) {
    TabTo(id::kUserBox);
    dialog_.Type(L"carol");
    EXPECT_TRUE(WaitUntil([&] { return dialog_.Text(id::kUserBox) == L"carol"; }, std::chrono::seconds(5)))
        << "the user box holds " << testing::PrintToString(dialog_.Text(id::kUserBox));
}

TEST_F(DialogFields, PasswordBoxMasksWhatIsTyped) {
    TabTo(id::kUserBox);
    TabTo(id::kPasswordBox);
    const std::wstring typed = L"p a\"ss 密";
    dialog_.Type(typed);
    EXPECT_TRUE(WaitUntil([&] { return dialog_.Text(id::kPasswordBox) == typed; }, std::chrono::seconds(5)))
        << "the password box holds " << testing::PrintToString(dialog_.Text(id::kPasswordBox));
    EXPECT_EQ(dialog_.PasswordChar(id::kPasswordBox), L'*');
}

TEST_F(DialogFields, ClickIntoABoxPutsTheCaretWhereClickedWithoutSelecting) {
    // The texts are far shorter than half a box: a click at the centre lands after them.
    for (const int box : {id::kDomainBox, id::kUserBox}) {
        dialog_.Click(box);
        ASSERT_TRUE(dialog_.WaitForFocus(box)) << ControlName(box);
        dialog_.Sync();
        const int length = static_cast<int>(dialog_.Text(box).size());
        EXPECT_EQ(dialog_.Selection(box), std::make_pair(length, length)) << ControlName(box);
    }
    dialog_.ClickAtOffset(id::kPasswordBox, 2);
    ASSERT_TRUE(dialog_.WaitForFocus(id::kPasswordBox));
    dialog_.Sync();
    EXPECT_EQ(dialog_.Selection(id::kPasswordBox), std::make_pair(0, 0));
}

TEST_F(DialogFields, OptionsDisableAndEnableTheCredentialsKeepingTheirTexts) {
    dialog_.Click(id::kCurrentAccountOption);
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsChecked(id::kCurrentAccountOption); }))
        << "the click did not select CurrentAccountOption";
    ASSERT_TRUE(WaitUntil([&] { return !dialog_.IsEnabled(id::kDomainBox); })) << "the boxes stayed enabled";
    ExpectCredentialsEnabled(false);
    ExpectTextsUnchanged();

    dialog_.Click(id::kEnteredUserOption);
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsChecked(id::kEnteredUserOption); }))
        << "the click did not select EnteredUserOption";
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsEnabled(id::kDomainBox); })) << "the boxes stayed disabled";
    ExpectCredentialsEnabled(true);
    ExpectTextsUnchanged();

    // Clicking the option that is already selected changes nothing.
    dialog_.Click(id::kEnteredUserOption);
    ASSERT_TRUE(dialog_.WaitForFocus(id::kEnteredUserOption));
    dialog_.Sync();
    EXPECT_TRUE(dialog_.IsChecked(id::kEnteredUserOption));
    ExpectCredentialsEnabled(true);
    ExpectTextsUnchanged();
}

}  // namespace
}  // namespace quenvix::e2e
