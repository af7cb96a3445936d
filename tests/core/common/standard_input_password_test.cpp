#include "common/standard_input_password.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenvix {
namespace {

// Latin-1 without 0xFF, which has no character; records what it was asked to decode.
class FakeCodePage : public CodePageDecoder {
public:
    std::vector<std::string> asked;
    bool DecodeCodePage(std::string_view bytes, SecretText& text) override {
        asked.emplace_back(bytes);
        for (const char byte : bytes) {
            if (static_cast<unsigned char>(byte) == 0xFF) return false;
            text.Append(static_cast<char16_t>(static_cast<unsigned char>(byte)));
        }
        return true;
    }
};

// Whatever the dialog's password box holds comes back exactly, and always as UTF-8.
TEST(StandardInputPassword, WhatTheDialogWritesReadsBackExactly) {
    const std::u16string passwords[] = {
        u"",
        u"abc",
        u"\"abc\"",
        u"pa ss\\\"wd\\",
        u"パスワード密码",
        u"\U0001F511key",
        u"ends in a line end\n",
        u"ends in CR LF\r\n",
        u"\r",
        u"\n",
        u"lone \xD800 high",
        u"lone low \xDC00",
        u"\xFEFF starts with a BOM",
        std::u16string(60000, u'鍵'),  // 180,000 bytes
    };
    for (const std::u16string& password : passwords) {
        const SecretBytes bytes = EncodePasswordInput(password);
        EXPECT_TRUE(bytes.View().ends_with("\r\n"));
        FakeCodePage codePage;
        SecretText read;
        ASSERT_TRUE(DecodePasswordInput(bytes.View(), codePage, read));
        EXPECT_TRUE(read == password) << "password of " << password.size() << " units";
        EXPECT_TRUE(codePage.asked.empty()) << "the dialog's bytes were taken for the code page's";
    }
    EXPECT_EQ(EncodePasswordInput(u"é😀").View(), "\xC3\xA9\xF0\x9F\x98\x80\r\n");
}

// What a script pipes in: one line end at the end is dropped, UTF-8 is UTF-8, and the
// rest is the console's code page.
TEST(StandardInputPassword, ScriptsInputLosesOneLineEndAndFallsBackToTheCodePage) {
    struct Case {
        std::string bytes;
        std::u16string password;
        bool viaCodePage;
    };
    const Case cases[] = {
        {"abc\r\n", u"abc", false},  // echo abc| Quenvix ...
        {"abc\n", u"abc", false},
        {"abc", u"abc", false},  // a file without a line end
        {"abc\r\n\r\n", u"abc\r\n", false},
        {"abc\n\n", u"abc\n", false},
        {"abc\r", u"abc\r", false},    // a lone CR is no line end
        {"abc \r\n", u"abc ", false},  // echo abc | Quenvix ... keeps the blank
        {"", u"", false},
        {"\r\n", u"", false},
        {"\xE5\xAF\x86\xE7\xA0\x81\r\n", u"密码", false},
        {"\xE9t\xE9\r\n", u"été", true},                          // not UTF-8: a code page's text
        {"\xC0\xAF", u"\u00C0\u00AF", true},                      // overlong: no UTF-8
        {"\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080", true},  // past U+10FFFF
        {"\xE5\xAF", u"\u00E5\u00AF", true},                      // cut short
        // One byte-order mark at the start, as an editor saves a file, is no part of it.
        {"\xEF\xBB\xBF"
         "abc\r\n",
         u"abc", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\r\n", u"\uFEFF", false},
        {"a\xEF\xBB\xBF", u"a\uFEFF", false},
        {"\xEF\xBB\xBF\xE9t\xE9", u"\u00E9t\u00E9", true},
    };
    for (const Case& c : cases) {
        FakeCodePage codePage;
        SecretText read;
        ASSERT_TRUE(DecodePasswordInput(c.bytes, codePage, read)) << c.bytes;
        EXPECT_TRUE(read == c.password) << c.bytes;
        EXPECT_EQ(!codePage.asked.empty(), c.viaCodePage) << c.bytes;
    }
}

// The logon call would end the password at a NUL, and log on with what stands before it.
TEST(StandardInputPassword, ANulAnywhereIsNoText) {
    using namespace std::string_literals;
    for (const std::string& bytes : {"ab\0cd\r\n"s, "\0secret"s, "secret\0"s, "\0"s, "\r\n\0"s, "\xE9\0\xE9"s}) {
        FakeCodePage codePage;
        SecretText read(u"left over");
        EXPECT_FALSE(DecodePasswordInput(bytes, codePage, read)) << bytes.size() << " bytes";
        EXPECT_TRUE(read.Empty());
        EXPECT_TRUE(codePage.asked.empty()) << "bytes with a NUL were offered to the code page";
    }
}

TEST(StandardInputPassword, BytesOfNoTextGiveNoPassword) {
    FakeCodePage codePage;
    SecretText read(u"left over");
    EXPECT_FALSE(DecodePasswordInput("\xFF\xFEx\r\n", codePage, read));
    EXPECT_TRUE(read.Empty());
    ASSERT_EQ(codePage.asked.size(), 1u);
    EXPECT_EQ(codePage.asked.front(), "\xFF\xFEx") << "the line end is dropped before either decoding";
}

}  // namespace
}  // namespace quenvix
