#include "dialog/form_controls.h"

#include <gtest/gtest.h>

#include "common/runtime_error.h"

namespace quenvix {
namespace {

TEST(ControlArrays, AddressItemsByIndexAndBack) {
    const struct {
        Control (*array)(int);
        int index;
        Control control;
    } cases[] = {
        {Opts, 0, Control::Opts0}, {Opts, 1, Control::Opts1},
        {Lbls, 0, Control::Lbls0}, {Lbls, 1, Control::Lbls1}, {Lbls, 2, Control::Lbls2},
        {Txts, 0, Control::Txts0}, {Txts, 1, Control::Txts1}, {Txts, 2, Control::Txts2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.array(c.index), c.control);
        EXPECT_EQ(IndexOf(c.control), c.index);
    }
}

TEST(ControlArrays, IndexOutOfRangeIsRuntimeError9) {
    const struct {
        Control (*array)(int);
        int index;
    } cases[] = {{Opts, -1}, {Opts, 2}, {Lbls, 3}, {Txts, -1}, {Txts, 3}, {Txts, 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        try {
            c.array(c.index);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 9);
            EXPECT_EQ(error.Description(), u"インデックスが有効範囲にありません。");
        }
    }
}

TEST(ControlArrays, ControlsOfNoArrayHaveNoIndex) {
    for (const Control control : {Control::LblCaution, Control::CmdOk, Control::CmdCancel, Control::Frame1,
                                  Control::Image1}) {
        EXPECT_EQ(IndexOf(control), -1);
    }
}

}  // namespace
}  // namespace quenvix
