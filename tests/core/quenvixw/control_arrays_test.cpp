#include "quenvixw/control_arrays.h"

#include <gtest/gtest.h>

#include "common/runtime_error.h"

namespace quenvix {
namespace {

TEST(ControlArrays, AddressItemsByIndex) {
    const struct {
        Control (*array)(int);
        int index;
        Control control;
    } cases[] = {
        {BoxLabel, 0, Control::UserLabel},        {BoxLabel, 1, Control::PasswordLabel},
        {BoxLabel, 2, Control::DomainLabel},      {CredentialBox, 0, Control::UserBox},
        {CredentialBox, 1, Control::PasswordBox}, {CredentialBox, 2, Control::DomainBox},
    };
    for (const auto& c : cases) EXPECT_EQ(c.array(c.index), c.control);
}

TEST(ControlArrays, IndexOutOfRangeIsRuntimeError9) {
    const struct {
        Control (*array)(int);
        int index;
    } cases[] = {{BoxLabel, -1}, {BoxLabel, 3}, {CredentialBox, -1}, {CredentialBox, 3}, {CredentialBox, 32767}};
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

}  // namespace
}  // namespace quenvix
