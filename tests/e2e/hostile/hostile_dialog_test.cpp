// Hostile command lines that still name a program: the dialog appears, pre-filled as the
// parser reads them, and stays until Esc; blank ones, and ones whose last token is a
// switch's value, give the usage message. Nothing is ever started.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "current_account.h"
#include "dialog_launcher.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "hostile/hostile_support.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e::hostile {
namespace {

namespace id = control_id;

struct Prefill {
    std::wstring arguments;
    // What the three boxes hold; the user box shows "Administrator" when no user is given.
    std::wstring user;
    std::wstring password;
    std::wstring domain;
};

struct PrefillCase {
    const char* name;
    // Built at run time: the longest lines depend on the length of the executable's path.
    std::function<Prefill()> make;
};

void PrintTo(const PrefillCase& testCase, std::ostream* out) { *out << testCase.name; }

Prefill Fixed(std::wstring arguments, std::wstring user, std::wstring password, std::wstring domain) {
    return {std::move(arguments), std::move(user), std::move(password), std::move(domain)};
}

// Pass-through switches with quoted values fill the line between a first set of
// credentials and the last, which must win; a final plain token pads to the exact limit.
Prefill LongestLineOfSwitchesAndQuotedTokens() {
    const std::wstring head = L"/user first /domain FIRST /password first";
    const std::wstring tail = L" /user \"last user\" /password \"p w\" /domain LAST \"C:\\Program Files\\app.exe\"";
    const std::wstring chunk = L" /opt \"quoted value\"";
    const std::size_t room = ArgumentRoom(Settings().quenvixW) - head.size() - tail.size();
    const std::size_t chunks = (room - 2) / chunk.size();
    const std::size_t pad = room - chunks * chunk.size();  // 2 or more: a space and a token
    std::wstring arguments = head + Repeat(chunk, chunks) + L" " + std::wstring(pad - 1, L'z') + tail;
    return {std::move(arguments), L"\"last user\"", L"\"p w\"", L"LAST"};
}

Prefill LongestLineWithOneHugeUserName() {
    const std::wstring before = L"/user ";
    const std::wstring after = L" notepad";
    std::wstring user(ArgumentRoom(Settings().quenvixW) - before.size() - after.size(), L'u');
    return {before + user + after, user, L"", L""};
}

Prefill LongestLineOfQuotes() {
    // An even count pairs up: tokens of two quotes each, the last of them the program.
    std::size_t count = ArgumentRoom(Settings().quenvixW);
    count -= count % 2;
    return {std::wstring(count, L'"'), L"Administrator", L"", L""};
}

std::wstring AllControlCharacters() {
    std::wstring text;
    for (wchar_t unit = 0x01; unit <= 0x1F; ++unit) {
        if (unit != L'\t') text.push_back(unit);  // the tab separates tokens
    }
    text.push_back(L'\x7F');
    return text;
}

class HostileCommandLine : public testing::TestWithParam<PrefillCase> {};

TEST_P(HostileCommandLine, ShowsTheDialogPrefilledAsParsedUntilEscape) {
    const Prefill prefill = GetParam().make();
    DialogProcess dialog = StartDialog(prefill.arguments);
    ASSERT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption)) << "the dialog did not start on EnteredUserOption";
    ASSERT_TRUE(dialog.Process().IsRunning());
    ExpectOnlyVisibleWindow(dialog.Process(), dialog.Window());

    EXPECT_EQ(dialog.Text(id::kUserBox), prefill.user) << Units(dialog.Text(id::kUserBox));
    EXPECT_EQ(dialog.Text(id::kPasswordBox), prefill.password) << Units(dialog.Text(id::kPasswordBox));
    EXPECT_EQ(dialog.Text(id::kDomainBox), prefill.domain) << Units(dialog.Text(id::kDomainBox));
    const std::wstring account =
        (prefill.domain.empty() ? DefaultLogonDomain() : prefill.domain) + L"\\" + CurrentUser();
    EXPECT_EQ(dialog.Text(id::kCurrentAccountOption), account + L" としてプログラムを実行する(&R)")
        << Units(dialog.Text(id::kCurrentAccountOption));

    dialog.Press(VK_ESCAPE);
    ExpectCleanEndWithoutStart(dialog.Process());
}

INSTANTIATE_TEST_SUITE_P(LongestLines, HostileCommandLine,
                         testing::Values(PrefillCase{"SwitchesAndQuotedTokens", LongestLineOfSwitchesAndQuotedTokens},
                                         PrefillCase{"OneHugeUserName", LongestLineWithOneHugeUserName},
                                         PrefillCase{"OnlyQuotes", LongestLineOfQuotes}),
                         CaseName());

// A quote opens only at a token's start and the closing one stays in the token, so runs
// of quotes split into tokens of two; an odd run ends in a lone open quote.
INSTANTIATE_TEST_SUITE_P(
    Quotes, HostileCommandLine,
    testing::Values(PrefillCase{"One", [] { return Fixed(L"\"", L"Administrator", L"", L""); }},
                    PrefillCase{"Two", [] { return Fixed(L"\"\"", L"Administrator", L"", L""); }},
                    PrefillCase{"Three", [] { return Fixed(L"\"\"\"", L"Administrator", L"", L""); }},
                    PrefillCase{"Thousand", [] { return Fixed(std::wstring(1000, L'"'), L"Administrator", L"", L""); }},
                    PrefillCase{"ValuesOfQuotesOnly",
                                [] { return Fixed(L"/user \"\" /domain \"\"\"", L"\"\"", L"", L"\"\""); }},
                    PrefillCase{"OpenQuoteSwallowsTheSwitchesAfterIt",
                                [] {
                                    return Fixed(L"/user \"a /domain EVIL /password x\" prog",
                                                 L"\"a /domain EVIL /password x\"", L"", L"");
                                }}),
    CaseName());

// A switch followed by a switch gets the empty value; a switch at the end is the program.
INSTANTIATE_TEST_SUITE_P(
    OnlySwitches, HostileCommandLine,
    testing::Values(
        PrefillCase{"UserPasswordDomain", [] { return Fixed(L"/user /password /domain", L"Administrator", L"", L""); }},
        PrefillCase{"PassThroughPair", [] { return Fixed(L"/x /y", L"Administrator", L"", L""); }},
        PrefillCase{"UserAlone", [] { return Fixed(L"/user", L"Administrator", L"", L""); }},
        PrefillCase{"MixedCaseUserThenEmptyPassword",
                    [] { return Fixed(L"/USER bob /Password /DOMAIN", L"bob", L"", L""); }},
        PrefillCase{"DomainAfterAnEmptiedUser",
                    [] { return Fixed(L"/domain /user /domain LAB prog", L"Administrator", L"", L"LAB"); }}),
    CaseName());

// Texts are UTF-16 code units, whole or not: nothing may pair, drop or replace them.
INSTANTIATE_TEST_SUITE_P(
    Surrogates, HostileCommandLine,
    testing::Values(
        PrefillCase{"LoneHigh",
                    [] { return Fixed(L"/user \xD800 /domain a\xD800 \xD800", L"\xD800", L"", L"a\xD800"); }},
        PrefillCase{"LoneLow",
                    [] { return Fixed(L"/user \xDC00 /password \xDC00z prog\xDC00", L"\xDC00", L"\xDC00z", L""); }},
        PrefillCase{"ReversedPair",
                    [] {
                        return Fixed(L"/user \xDC00\xD800 /domain \xDC00\xD800 \xDC00\xD800.exe", L"\xDC00\xD800", L"",
                                     L"\xDC00\xD800");
                    }},
        PrefillCase{"OutsideTheBasicPlane",
                    [] {
                        return Fixed(L"/user \xD83D\xDD11\x9375 /domain \xD840\xDC0B \xD83D\xDD11.exe",
                                     L"\xD83D\xDD11\x9375", L"", L"\xD840\xDC0B");
                    }}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(ControlCharacters, HostileCommandLine,
                         testing::Values(PrefillCase{"AllInTheUserName",
                                                     [] {
                                                         return Fixed(L"/user " + AllControlCharacters() + L" prog\x1B",
                                                                      AllControlCharacters(), L"", L"");
                                                     }},
                                         PrefillCase{"LineBreaksInsideValues",
                                                     [] {
                                                         return Fixed(
                                                             L"/user a\nb /password c\rd /domain e\r\nf prog\r\n",
                                                             L"a\nb", L"c\rd", L"e\r\nf");
                                                     }},
                                         PrefillCase{"OnlyVerticalTabAndFormFeed",
                                                     [] { return Fixed(L"\v\f", L"Administrator", L"", L""); }}),
                         CaseName());

struct BlankCase {
    const char* name;
    std::function<std::wstring()> arguments;
};

void PrintTo(const BlankCase& testCase, std::ostream* out) { *out << testCase.name; }

class BlankCommandLine : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankCommandLine, ShowsTheUsageMessageAndNeverTheDialog) {
    const ChildProcess process = ChildProcess::Start(QuenvixWWith(GetParam().arguments()));
    bool dialogSeen = false;
    const std::optional<MessageBoxView> box = MessageBoxView::WaitForInsteadOfDialog(process, dialogSeen);
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    ExpectOnlyVisibleWindow(process, box->Window());
    EXPECT_TRUE(box->Text().starts_with(L"実行可能なコマンドラインを指定してください。\r\n")) << Narrow(box->Text());
    EXPECT_EQ(box->Icon(), MessageIcon::kInformation) << NameOf(box->Icon());

    box->ClickButton(IDOK);
    ExpectCleanEndWithoutStart(process);
    EXPECT_FALSE(dialogSeen || FindVisibleDialog(process.Id(), kDialogCaption) != nullptr)
        << "the run-as dialog appeared";
}

INSTANTIATE_TEST_SUITE_P(Blanks, BlankCommandLine,
                         testing::Values(BlankCase{"OneTab", [] { return std::wstring(L"\t"); }},
                                         BlankCase{"SpacesAndTabsFillingTheLine",
                                                   [] {
                                                       const std::size_t room = ArgumentRoom(Settings().quenvixW);
                                                       return Repeat(L" \t", room / 2) + std::wstring(room % 2, L' ');
                                                   }}),
                         CaseName());

// A value in last place names no program: the password or a name is never started or
// shown as one.
INSTANTIATE_TEST_SUITE_P(ValueInLastPlace, BlankCommandLine,
                         testing::Values(BlankCase{"Password", [] { return std::wstring(L"/password secret"); }},
                                         BlankCase{"DomainAfterAnEmptiedUser",
                                                   [] { return std::wstring(L"/domain /user /domain LAB"); }},
                                         BlankCase{"OpenQuoteSwallowsTheSwitchesAfterIt",
                                                   [] { return std::wstring(L"/user \"a /domain EVIL /password x"); }}),
                         CaseName());

}  // namespace
}  // namespace quenvix::e2e::hostile
