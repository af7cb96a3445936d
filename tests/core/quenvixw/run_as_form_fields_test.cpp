// The dialog's behaviour once shown: the option buttons, select-all on keyboard focus,
// and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"

namespace quenvix::test {
namespace {

using Calls = std::vector<std::string>;

class RunAsFormFields : public testing::Test {
protected:
    // Loading fills the boxes that the tests read, such as "pw" for the password. It must leave no
    // recorded calls behind, since some tests compare the call list without clearing it first.
    void SetUp() override { dialog.LoadWith(u"/user bob /password pw /domain LAB notepad"); }
    DialogHarness dialog;
};

// The calls are compared as a sequence, so the order is part of the check. Only index 1 enables
// the fields; 0 and 2 give the same result.
TEST_F(RunAsFormFields, OptionClickSetsLabelsThenBoxesThenLooks) {
    const struct {
        int index;
        Calls expected;
    } cases[] = {
        {0,
         {"SetEnabled UserLabel 0", "SetEnabled PasswordLabel 0", "SetEnabled DomainLabel 0", "SetEnabled UserBox 0",
          "SetEnabled PasswordBox 0", "SetEnabled DomainBox 0", "SetBoxLook UserBox greyed",
          "SetBoxLook PasswordBox greyed", "SetBoxLook DomainBox greyed"}},
        {1,
         {"SetEnabled UserLabel 1", "SetEnabled PasswordLabel 1", "SetEnabled DomainLabel 1", "SetEnabled UserBox 1",
          "SetEnabled PasswordBox 1", "SetEnabled DomainBox 1", "SetBoxLook UserBox normal",
          "SetBoxLook PasswordBox normal", "SetBoxLook DomainBox normal"}},
        {2,
         {"SetEnabled UserLabel 0", "SetEnabled PasswordLabel 0", "SetEnabled DomainLabel 0", "SetEnabled UserBox 0",
          "SetEnabled PasswordBox 0", "SetEnabled DomainBox 0", "SetBoxLook UserBox greyed",
          "SetBoxLook PasswordBox greyed", "SetBoxLook DomainBox greyed"}},
    };
    // Copies taken before any click: switching options may grey the fields but must not change or
    // clear what they hold.
    const auto texts = dialog.controls.texts;
    const auto captions = dialog.controls.captions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Without this the calls of the previous row would still be in the list and the comparison
        // would fail.
        dialog.controls.calls.clear();
        dialog.form.OptionClicked(c.index);
        EXPECT_EQ(dialog.controls.calls, c.expected);
        EXPECT_EQ(dialog.controls.texts, texts);
        EXPECT_EQ(dialog.controls.captions, captions);
    }
    EXPECT_TRUE(dialog.starter.starts.empty());
}

TEST_F(RunAsFormFields, ClickingTheSameOptionTwiceChangesNothingMore) {
    // The order matters: the loop has to end on 1, because the checks after it expect the state of
    // the entered-user option.
    for (const int index : {0, 1}) {
        dialog.form.OptionClicked(index);
        const auto enabled = dialog.controls.enabled;
        const auto colors = dialog.controls.looks;
        dialog.form.OptionClicked(index);
        EXPECT_EQ(dialog.controls.enabled, enabled);
        EXPECT_EQ(dialog.controls.looks, colors);
    }
    // Back on the entered-user option: the state the form was stored with.
    EXPECT_EQ(dialog.controls.enabled, FakeControls{}.enabled);
    EXPECT_EQ(dialog.controls.looks, FakeControls{}.looks);
}

// An empty box gets the call as well, and the row with a character of two UTF-16 units checks that
// the selection covers the text to its end.
TEST_F(RunAsFormFields, KeyboardFocusSelectsTheWholeText) {
    const struct {
        int index;
        std::u16string_view text;
        Calls expected;
    } cases[] = {
        {0, u"bob", {"SelectAll UserBox"}},
        {1, u"", {"SelectAll PasswordBox"}},
        {2, u"ドメイン\U0001F511", {"SelectAll DomainBox"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const Control box = CredentialBox(c.index);
        dialog.controls.texts[box] = c.text;
        // Cleared after the text is set, so only the calls made by the focus event are compared.
        dialog.controls.calls.clear();
        dialog.form.BoxGotFocus(c.index);
        EXPECT_EQ(dialog.controls.calls, c.expected);
        EXPECT_EQ(dialog.controls.selected[box], c.text);
    }
}

TEST_F(RunAsFormFields, FocusByMouseSelectsNothingWhicheverBoxHoldsTheButton) {
    // The press is never released here, so the flag must survive all three focus events: gaining
    // focus does not reset it.
    dialog.form.BoxMouseDown();
    dialog.form.BoxGotFocus(0);
    dialog.form.BoxGotFocus(2);  // the flag is shared by the three boxes
    dialog.form.BoxGotFocus(1);
    EXPECT_TRUE(dialog.controls.calls.empty());
    EXPECT_TRUE(dialog.controls.selected.empty());
}

TEST_F(RunAsFormFields, ReleaseOverAnyBoxLetsKeyboardFocusSelectAgain) {
    dialog.form.BoxMouseDown();
    dialog.form.BoxMouseDown();
    dialog.form.BoxMouseUp();  // one release clears it, however many presses came before
    dialog.form.BoxGotFocus(1);
    // Shows that the selection took place and covered the password loaded in SetUp.
    EXPECT_EQ(dialog.controls.selected[Control::PasswordBox], u"pw");
}

TEST_F(RunAsFormFields, CancelClosesAndStartsNothing) {
    dialog.form.CancelClicked();
    // Closing must be the only call on the controls; the checks below add that no start, account
    // call or message happens either.
    EXPECT_EQ(dialog.controls.calls, Calls{"Close"});
    EXPECT_TRUE(dialog.starter.starts.empty());
    EXPECT_TRUE(dialog.account.calls.empty());
    EXPECT_TRUE(dialog.host.messages.empty());
}

}  // namespace
}  // namespace quenvix::test
