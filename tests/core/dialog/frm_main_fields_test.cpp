// The dialog's behaviour once shown: the option buttons, select-all on keyboard focus,
// and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"

namespace quenvix::test {
namespace {

using Calls = std::vector<std::string>;

class FrmMainFields : public testing::Test {
protected:
    void SetUp() override {
        dialog.LoadWith(u"/user bob /password pw /domain LAB notepad");
    }
    DialogHarness dialog;
};

TEST_F(FrmMainFields, OptionClickSetsLabelsThenBoxesThenColours) {
    const struct {
        int index;
        Calls expected;
    } cases[] = {
        {0, {"SetEnabled Lbls0 0", "SetEnabled Lbls1 0", "SetEnabled Lbls2 0", "SetEnabled Txts0 0",
             "SetEnabled Txts1 0", "SetEnabled Txts2 0", "SetBackColor Txts0 face", "SetBackColor Txts1 face",
             "SetBackColor Txts2 face"}},
        {1, {"SetEnabled Lbls0 1", "SetEnabled Lbls1 1", "SetEnabled Lbls2 1", "SetEnabled Txts0 1",
             "SetEnabled Txts1 1", "SetEnabled Txts2 1", "SetBackColor Txts0 window", "SetBackColor Txts1 window",
             "SetBackColor Txts2 window"}},
        {2, {"SetEnabled Lbls0 0", "SetEnabled Lbls1 0", "SetEnabled Lbls2 0", "SetEnabled Txts0 0",
             "SetEnabled Txts1 0", "SetEnabled Txts2 0", "SetBackColor Txts0 face", "SetBackColor Txts1 face",
             "SetBackColor Txts2 face"}},
    };
    const auto texts = dialog.controls.texts;
    const auto captions = dialog.controls.captions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        dialog.controls.calls.clear();
        dialog.form.OptsClick(c.index);
        EXPECT_EQ(dialog.controls.calls, c.expected);
        EXPECT_EQ(dialog.controls.texts, texts);
        EXPECT_EQ(dialog.controls.captions, captions);
    }
    EXPECT_TRUE(dialog.starter.starts.empty());
}

TEST_F(FrmMainFields, ClickingTheSameOptionTwiceChangesNothingMore) {
    for (const int index : {0, 1}) {
        dialog.form.OptsClick(index);
        const auto enabled = dialog.controls.enabled;
        const auto colors = dialog.controls.backColors;
        dialog.form.OptsClick(index);
        EXPECT_EQ(dialog.controls.enabled, enabled);
        EXPECT_EQ(dialog.controls.backColors, colors);
    }
    // Back on Opts(1): the state the form was stored with.
    EXPECT_EQ(dialog.controls.enabled, FakeControls{}.enabled);
    EXPECT_EQ(dialog.controls.backColors, FakeControls{}.backColors);
}

TEST_F(FrmMainFields, KeyboardFocusSelectsTheWholeTextInUtf16Units) {
    const struct {
        int index;
        std::u16string_view text;
        Calls expected;
    } cases[] = {
        {0, u"bob", {"SetSelStart Txts0 0", "Text Txts0", "SetSelLength Txts0 3"}},
        {1, u"", {"SetSelStart Txts1 0", "Text Txts1", "SetSelLength Txts1 0"}},
        {2, u"ドメイン\U0001F511", {"SetSelStart Txts2 0", "Text Txts2", "SetSelLength Txts2 6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        dialog.controls.texts[Txts(c.index)] = c.text;
        dialog.controls.calls.clear();
        dialog.form.TxtsGotFocus(c.index);
        EXPECT_EQ(dialog.controls.calls, c.expected);
    }
}

TEST_F(FrmMainFields, FocusByMouseSelectsNothingWhicheverBoxHoldsTheButton) {
    dialog.form.TxtsMouseDown(0);
    dialog.form.TxtsGotFocus(0);
    dialog.form.TxtsGotFocus(2);  // the flag is shared by the three boxes
    dialog.form.TxtsGotFocus(1);
    EXPECT_TRUE(dialog.controls.calls.empty());
    EXPECT_TRUE(dialog.controls.selStarts.empty());
}

TEST_F(FrmMainFields, ReleaseOverAnyBoxLetsKeyboardFocusSelectAgain) {
    dialog.form.TxtsMouseDown(1);
    dialog.form.TxtsMouseDown(2);
    dialog.form.TxtsMouseUp(0);  // one release clears it, however many presses came before
    dialog.form.TxtsGotFocus(1);
    EXPECT_EQ(dialog.controls.selStarts[Control::Txts1], 0);
    EXPECT_EQ(dialog.controls.selLengths[Control::Txts1], 2);
}

TEST_F(FrmMainFields, CancelUnloadsAndStartsNothing) {
    dialog.form.CmdCancelClick();
    EXPECT_EQ(dialog.controls.calls, Calls{"Unload"});
    EXPECT_TRUE(dialog.starter.starts.empty());
    EXPECT_TRUE(dialog.account.calls.empty());
    EXPECT_TRUE(dialog.platform.messages.empty());
}

}  // namespace
}  // namespace quenvix::test
