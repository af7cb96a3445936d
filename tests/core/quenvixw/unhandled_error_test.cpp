#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "common/runtime_error.h"
#include "common/system_error.h"
#include "common/utf8.h"
#include "fakes.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/unhandled_error.h"

namespace quenvix::test {
namespace {

std::u16string Reported(const std::exception& error) {
    FakeFormHost host;
    ReportUnhandledError(host, error);
    EXPECT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages.at(0).style, MessageStyle::Error);
    return host.messages.at(0).text;
}

TEST(ReportUnhandledError, RuntimeErrorShowsItsNumberAndDescription) {
    EXPECT_EQ(Reported(RuntimeError(runtime_error::kSubscriptOutOfRange)),
              u"実行時エラー '9':\r\n\r\nインデックスが有効範囲にありません。");
    EXPECT_EQ(Reported(RuntimeError(runtime_error::kTypeMismatch)), u"実行時エラー '13':\r\n\r\n型が一致しません。");
    EXPECT_EQ(Reported(std::bad_alloc()), u"実行時エラー '7':\r\n\r\nメモリが不足しています。");
}

TEST(ReportUnhandledError, SystemErrorShowsTheSystemsTextAndTheCall) {
    EXPECT_EQ(
        Reported(SystemError("CreateWindowExW", 5, u"アクセスが拒否されました。")),
        u"予期しないエラーが発生しました。\r\n\r\nアクセスが拒否されました。\r\n(CreateWindowExW, エラー コード 5)");
}

TEST(ReportUnhandledError, OtherExceptionsShowTheirTextDecodedFromUtf8) {
    EXPECT_EQ(Reported(std::runtime_error("disk full")), u"予期しないエラーが発生しました。\r\n\r\ndisk full");
    EXPECT_EQ(Reported(std::runtime_error("\xE5\xA4\xB1\xE6\x95\x97")),
              u"予期しないエラーが発生しました。\r\n\r\n失敗");
}

TEST(Utf8ToUtf16, DecodesWellFormedTextAndReplacesEveryBadByte) {
    const struct {
        std::string_view utf8;
        std::u16string_view utf16;
    } cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"J\xC3\xBCrgen", u"Jürgen"},
        {"\xF0\x9F\x94\x91", u"\U0001F511"},
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xE3\x81", u"\uFFFD\uFFFD"},                      // cut short
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

}  // namespace
}  // namespace quenvix::test
