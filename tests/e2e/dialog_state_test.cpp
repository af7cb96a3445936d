// The dialog as it first appears: captions with the current account, pre-filled boxes,
// selected option and focus.
#include <gtest/gtest.h>

#include <string>

#include "current_account.h"
#include "dialog_launcher.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

std::wstring CautionFor(const std::wstring& account) {
    return L"実行しようとしたプログラムのすべての機能を使う権限がない可能性があります。"
           L"このプログラムを別のユーザーとして実行することも、\r\n" +
           account + L" として実行を継続することもできます。";
}

std::wstring RunAsCurrentCaptionFor(const std::wstring& account) {
    return account + L" としてプログラムを実行する(&R)";
}

TEST(DialogStart, CaptionsNameTheGivenDomainAndTheCurrentUser) {
    DialogProcess dialog = StartDialog(L"/user bob /domain LAB notepad");
    const std::wstring account = L"LAB\\" + CurrentUser();
    EXPECT_EQ(TextOf(dialog.Window()), kDialogCaption);
    EXPECT_EQ(dialog.Text(id::kCautionLabel), CautionFor(account));
    EXPECT_EQ(dialog.Text(id::kCurrentAccountOption), RunAsCurrentCaptionFor(account));
    EXPECT_EQ(dialog.Text(id::kEnteredUserOption), L"次のユーザーとしてプログラムを実行する(&F)");
    EXPECT_EQ(dialog.Text(id::kUserBox), L"bob");
    EXPECT_EQ(dialog.Text(id::kPasswordBox), L"");
    EXPECT_EQ(dialog.Text(id::kDomainBox), L"LAB");
}

TEST(DialogStart, PlaceholderInTheDomainIsShownAsWritten) {
    DialogProcess dialog = StartDialog(L"/domain %sD notepad");
    const std::wstring account = L"%sD\\" + CurrentUser();
    EXPECT_EQ(dialog.Text(id::kCautionLabel), CautionFor(account));
    EXPECT_EQ(dialog.Text(id::kCurrentAccountOption), RunAsCurrentCaptionFor(account));
    EXPECT_EQ(dialog.Text(id::kDomainBox), L"%sD");
}

TEST(DialogStart, WithoutUserTheUserBoxHoldsAdministratorAndCaptionsTheDefaultDomain) {
    DialogProcess dialog = StartDialog(L"notepad");
    const std::wstring account = DefaultLogonDomain() + L"\\" + CurrentUser();
    EXPECT_EQ(dialog.Text(id::kUserBox), L"Administrator");
    EXPECT_EQ(dialog.Text(id::kPasswordBox), L"");
    EXPECT_EQ(dialog.Text(id::kDomainBox), L"");
    EXPECT_EQ(dialog.Text(id::kCautionLabel), CautionFor(account));
    EXPECT_EQ(dialog.Text(id::kCurrentAccountOption), RunAsCurrentCaptionFor(account));
}

TEST(DialogStart, PasswordFromTheCommandLineIsInTheMaskedBox) {
    DialogProcess dialog = StartDialog(L"/user bob /password s3cret notepad");
    EXPECT_EQ(dialog.Text(id::kPasswordBox), L"s3cret");
    EXPECT_EQ(dialog.PasswordChar(id::kPasswordBox), L'*');
}

TEST(DialogStart, SecondOptionIsSelectedFieldsEnabledAndFocused) {
    DialogProcess dialog = StartDialog(L"notepad");
    EXPECT_TRUE(dialog.IsChecked(id::kEnteredUserOption));
    EXPECT_FALSE(dialog.IsChecked(id::kCurrentAccountOption));
    for (const int control :
         {id::kUserLabel, id::kPasswordLabel, id::kDomainLabel, id::kUserBox, id::kPasswordBox, id::kDomainBox})
        EXPECT_TRUE(dialog.IsEnabled(control)) << "control " << control;
    EXPECT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption)) << "focus is on control " << dialog.FocusedId();
}

}  // namespace
}  // namespace quenvix::e2e
