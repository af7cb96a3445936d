/*
 * Assembles the usage message around the executable's current name and a switch list read from
 * kCredentialFields, so a renamed program or a changed table shows up here without editing the
 * text.
 */
#include "quenvixw/usage_text.h"

#include "quenvixw/credential_fields.h"

namespace quenvix {

namespace {

// "/user, /password, /domain": the switches that go into the dialog.
std::u16string CredentialSwitchList() {
    std::u16string list;
    for (const CredentialFieldRow& field : kCredentialFields) {
        // The list is empty only before the first name, so three switches get two separators and
        // none trails.
        if (!list.empty()) list.append(u", ");
        list.append(field.switchName);
    }
    return list;
}

}  // namespace

// The name is inserted as given, without adding an extension.
std::u16string UsageText(std::u16string_view executableName) {
    std::u16string text;
    text.append(u"実行可能なコマンドラインを指定してください。\r\n")
        .append(u"\r\n")
        .append(u"使い方:\r\n")
        .append(u"    ")
        .append(executableName)
        .append(u"  [オプション] プログラム\r\n")
        .append(u"\r\n")
        .append(u"オプション ")
        .append(CredentialSwitchList())
        .append(u"\r\n")
        .append(u"を指定すると、ダイアログ内に表示されます。\r\n")
        .append(u"上記以外のオプションはそのまま Quenvix に引き渡されます。\r\n")
        .append(u"\r\n")
        .append(u"これらの詳細は Quenvix のヘルプを参考にして下さい。");
    return text;
}

}  // namespace quenvix
