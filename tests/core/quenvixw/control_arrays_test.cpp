/*
 * Checks that BoxLabel and CredentialBox turn the indexes 0, 1 and 2 into the user, password and
 * domain control, in that order, and throw on an index outside that range.
 */
#include "quenvixw/control_arrays.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

TEST(ControlArrays, IndexOutOfRangeIsOutOfRange) {
    // -1 and 3 lie one step outside the valid 0 to 2, so a bound that is off by one fails here.
    const struct {
        Control (*array)(int);
        int index;
    } cases[] = {{BoxLabel, -1}, {BoxLabel, 3}, {CredentialBox, -1}, {CredentialBox, 3}, {CredentialBox, 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_THROW(c.array(c.index), std::out_of_range);
    }
}

}  // namespace
}  // namespace quenvix
