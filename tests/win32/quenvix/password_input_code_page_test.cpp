#include <gtest/gtest.h>

#include "common/secret_buffer.h"
#include "console_code_page.h"
#include "quenvix/win32/win32_password_input.h"

namespace quenvix {
namespace {

// A password piped from `echo` in a console arrives in that console's code page.
TEST(Win32PasswordInput, BytesThatAreNotUtf8AreReadInTheConsolesCodePage) {
    const test::ConsoleCodePage console(437);
    ASSERT_TRUE(console.IsSet());
    SecretText text;
    ASSERT_TRUE(Win32PasswordInput{}.DecodeCodePage("p\x82ss", text));
    EXPECT_TRUE(text == u"p\u00E9ss");
}

}  // namespace
}  // namespace quenvix
