#include "common/secret_text.h"

#include <gtest/gtest.h>

namespace quenvix {
namespace {

TEST(SecretText, WipeZeroesTheBufferItUsed) {
    SecretText secret(u"hunter2 with a long tail that leaves the short buffer");
    const char16_t* data = secret.CStr();
    const std::size_t size = secret.Size();
    secret.Wipe();
    EXPECT_TRUE(secret.Empty());
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(data[i], u'\0') << i;  // buffer is kept by clear()
}

TEST(SecretText, MovesAndCopiesKeepTheText) {
    SecretText a(u"pw");
    SecretText b(std::move(a));
    EXPECT_EQ(b, u"pw");
    EXPECT_TRUE(a.Empty());  // NOLINT(bugprone-use-after-move): a moved-from secret is wiped
    SecretText c;
    c = b;
    c.Append(u" x").Append(u'!');
    EXPECT_EQ(c, u"pw x!");
    EXPECT_EQ(b, u"pw");
}

}  // namespace
}  // namespace quenvix
