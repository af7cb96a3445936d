#include "quenvix/input_password.h"

#include <gtest/gtest.h>

#include <string>

#include "quenvix_fakes.h"

namespace quenvix {
namespace {

using test::FakePasswordInput;

TEST(InputPassword, ReadsToTheEndAcrossReadsOfAnySize) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
        FakePasswordInput input;
        input.chunk = chunk;
        input.bytes = "\"pa ss\" \xE3\x83\x91\xE3\x82\xB9\r\n";
        const InputPasswordResult read = ReadPasswordFromInput(input);
        ASSERT_EQ(read.outcome, InputPasswordOutcome::Read) << chunk;
        EXPECT_TRUE(read.password == u"\"pa ss\" パス") << chunk;
    }
}

TEST(InputPassword, EmptyInputIsTheEmptyPassword) {
    FakePasswordInput input;
    const InputPasswordResult read = ReadPasswordFromInput(input);
    EXPECT_EQ(read.outcome, InputPasswordOutcome::Read);
    EXPECT_TRUE(read.password.Empty());
}

TEST(InputPassword, LongInputIsReadWholeUpToTheLimitAndRefusedPastIt) {
    // The limit the help and the error text name, written out: not the constant under test.
    constexpr std::size_t k256KiB = 262144;
    FakePasswordInput input;
    input.chunk = 4096;
    input.bytes = std::string(k256KiB - 1, 'x') + "\n";
    InputPasswordResult read = ReadPasswordFromInput(input);
    ASSERT_EQ(read.outcome, InputPasswordOutcome::Read);
    EXPECT_EQ(read.password.Size(), k256KiB - 1);

    FakePasswordInput longer;
    longer.chunk = 4096;
    longer.bytes = std::string(k256KiB + 1, 'x');
    read = ReadPasswordFromInput(longer);
    EXPECT_EQ(read.outcome, InputPasswordOutcome::TooLong);
    EXPECT_TRUE(read.password.Empty());
}

TEST(InputPassword, ConsoleFailureAndNoTextGiveNoPassword) {
    FakePasswordInput console;
    console.isConsole = true;
    console.bytes = "typed\r\n";
    EXPECT_EQ(ReadPasswordFromInput(console).outcome, InputPasswordOutcome::InputIsConsole);
    EXPECT_EQ(console.reads, 0) << "a console is never read: it would echo the password";

    FakePasswordInput failing;
    failing.bytes = "secret that is cut off";
    failing.failsAfterFirstRead = true;
    InputPasswordResult read = ReadPasswordFromInput(failing);
    EXPECT_EQ(read.outcome, InputPasswordOutcome::ReadFailed);
    EXPECT_TRUE(read.password.Empty()) << "a part of the password is no password";

    FakePasswordInput noText;
    noText.bytes = "\xFF\r\n";
    read = ReadPasswordFromInput(noText);
    EXPECT_EQ(read.outcome, InputPasswordOutcome::NotText);
    EXPECT_TRUE(read.password.Empty());

    FakePasswordInput withNul;
    withNul.bytes = std::string("ab\0cd\r\n", 7);
    read = ReadPasswordFromInput(withNul);
    EXPECT_EQ(read.outcome, InputPasswordOutcome::HoldsNul);
    EXPECT_TRUE(read.password.Empty());
}

}  // namespace
}  // namespace quenvix
