// Moving through the dialog with the keyboard: the tab order in both directions and
// the access keys.
#include <gtest/gtest.h>

#include <vector>

#include "control_names.h"
#include "dialog_launcher.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

// Presses `key` (with `modifiers`) once per expected stop and checks each stop in turn.
void ExpectStops(DialogProcess& dialog, WORD key, std::initializer_list<WORD> modifiers,
                 const std::vector<int>& stops) {
    for (const int stop : stops) {
        dialog.Press(key, modifiers);
        ASSERT_TRUE(dialog.WaitForFocus(stop))
            << "expected the focus on " << ControlName(stop) << ", it is on " << ControlName(dialog.FocusedId());
    }
}

void SelectCurrentAccountOption(DialogProcess& dialog) {
    dialog.Press('R', {VK_MENU});
    ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(id::kCurrentAccountOption); }))
        << "Alt+R did not select CurrentAccountOption";
}

class DialogNavigation : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.WaitForFocus(id::kEnteredUserOption)) << "the dialog did not start on EnteredUserOption";
    }
    DialogProcess dialog_ = StartDialog(L"/user bob /password pw /domain LAB notepad");
};

TEST_F(DialogNavigation, TabVisitsEveryStopAndWrapsAround) {
    ExpectStops(dialog_, VK_TAB, {},
                {id::kUserBox, id::kPasswordBox, id::kDomainBox, id::kOkButton, id::kCancelButton,
                 id::kEnteredUserOption, id::kUserBox});
}

TEST_F(DialogNavigation, ShiftTabVisitsEveryStopBackwards) {
    ExpectStops(dialog_, VK_TAB, {VK_SHIFT},
                {id::kCancelButton, id::kOkButton, id::kDomainBox, id::kPasswordBox, id::kUserBox,
                 id::kEnteredUserOption, id::kCancelButton});
}

TEST_F(DialogNavigation, WithTheCurrentAccountChosenTabSkipsTheDisabledBoxes) {
    SelectCurrentAccountOption(dialog_);
    ASSERT_TRUE(dialog_.WaitForFocus(id::kCurrentAccountOption));
    for (const int box : {id::kUserBox, id::kPasswordBox, id::kDomainBox})
        EXPECT_FALSE(dialog_.IsEnabled(box)) << ControlName(box);
    ExpectStops(dialog_, VK_TAB, {}, {id::kOkButton, id::kCancelButton, id::kCurrentAccountOption});
    ExpectStops(dialog_, VK_TAB, {VK_SHIFT}, {id::kCancelButton, id::kOkButton, id::kCurrentAccountOption});
}

struct AccessKeyCase {
    WORD letter;
    int box;
};

void PrintTo(const AccessKeyCase& testCase, std::ostream* out) {
    *out << "Alt+" << static_cast<char>(testCase.letter) << " -> " << ControlName(testCase.box);
}

class AccessKeyToBox : public DialogNavigation, public testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKeyToBox, FocusesTheBoxAndSelectsItsWholeText) {
    // The dialog manager itself selects an edit's text on Tab and access keys; RunAsFormFields tests the program's own.
    const auto [letter, box] = GetParam();
    dialog_.Press(letter, {VK_MENU});
    ASSERT_TRUE(dialog_.WaitForFocus(box)) << "the focus is on " << ControlName(dialog_.FocusedId());
    const int length = static_cast<int>(dialog_.Text(box).size());
    ASSERT_GT(length, 0);
    EXPECT_EQ(dialog_.Selection(box), std::make_pair(0, length));
}

INSTANTIATE_TEST_SUITE_P(Labels, AccessKeyToBox,
                         testing::Values(AccessKeyCase{'U', id::kUserBox}, AccessKeyCase{'P', id::kPasswordBox},
                                         AccessKeyCase{'D', id::kDomainBox}),
                         [](const auto& param) { return std::string(1, static_cast<char>(param.param.letter)); });

TEST_F(DialogNavigation, AltRAndAltFSwitchBetweenTheOptions) {
    SelectCurrentAccountOption(dialog_);
    EXPECT_FALSE(dialog_.IsChecked(id::kEnteredUserOption));
    EXPECT_TRUE(dialog_.WaitForFocus(id::kCurrentAccountOption));
    EXPECT_TRUE(WaitUntil([&] { return !dialog_.IsEnabled(id::kUserBox); })) << "the boxes stayed enabled";

    dialog_.Press('F', {VK_MENU});
    ASSERT_TRUE(WaitUntil([&] { return dialog_.IsChecked(id::kEnteredUserOption); }))
        << "Alt+F did not select EnteredUserOption";
    EXPECT_FALSE(dialog_.IsChecked(id::kCurrentAccountOption));
    EXPECT_TRUE(dialog_.WaitForFocus(id::kEnteredUserOption));
    EXPECT_TRUE(WaitUntil([&] { return dialog_.IsEnabled(id::kUserBox); })) << "the boxes stayed disabled";
}

}  // namespace
}  // namespace quenvix::e2e
