#include "quenvix/quenvix_help.h"

#include "common/version.h"

namespace quenvix {
namespace {

constexpr std::u16string_view kUsageLine =
    u"Quenvix /user ユーザー名 [/password パスワード] [/domain ドメイン] [オプション] プログラム [引数...]";

}  // namespace

std::u16string QuenvixSynopsis() {
    std::u16string text(u"使い方: ");
    text.append(kUsageLine).append(u"\r\n詳しくは Quenvix /? を参照してください。\r\n");
    return text;
}

std::u16string QuenvixHelpText() {
    std::u16string text;
    text.append(u"Quenvix ")
        .append(kVersionText)
        .append(u": ほかのユーザーとしてプログラムを起動します。\r\n")
        .append(u"\r\n")
        .append(u"使い方:\r\n")
        .append(u"  ")
        .append(kUsageLine)
        .append(u"\r\n")
        .append(u"\r\n")
        .append(u"  /user ユーザー名      ログオンするユーザー (ドメイン\\ユーザー名、ユーザー名@ドメイン も可)\r\n")
        .append(u"  /password パスワード  パスワード (省略時: コンソールでは入力を求め、それ以外は空のパスワード)\r\n")
        .append(u"  /domain ドメイン      ユーザーのドメインまたはコンピューター名\r\n")
        .append(u"  /noprofile            ユーザー プロファイルを読み込まない (既定では読み込む)\r\n")
        .append(u"  /netonly              資格情報をネットワーク アクセスにだけ使う\r\n")
        .append(u"  /env                  ユーザーの環境ではなく、現在の環境変数をプログラムに渡す\r\n")
        .append(u"  /dir フォルダー       プログラムの作業フォルダー (既定: 現在のフォルダー)\r\n")
        .append(u"  /wait                 プログラムの終了を待ち、その終了コードで終了する\r\n")
        .append(u"  /?, /help, -h         このヘルプを表示する\r\n")
        .append(u"\r\n")
        .append(u"オプション名の大文字と小文字は区別しません。プログラムの後ろの引数は、そのままプログラムに\r\n")
        .append(u"渡されます。名前だけのプログラムはシステム フォルダーと PATH から探し (現在のフォルダーは\r\n")
        .append(u"探しません)、拡張子がなければ .exe を補います。フォルダー付きのプログラムはそのまま使います。\r\n")
        .append(u"\r\n")
        .append(u"終了コード:\r\n")
        .append(u"  0  プログラムを起動した (/wait のときはプログラムの終了コード)\r\n")
        .append(u"  1  コマンドラインの誤り\r\n")
        .append(u"  2  ログオンまたは起動の失敗\r\n")
        .append(u"\r\n")
        .append(u"例:\r\n")
        .append(u"  Quenvix /user LAB\\bob notepad\r\n")
        .append(u"  Quenvix /user admin@example.com /wait /dir C:\\Work cmd /c \"dir /s\"\r\n");
    return text;
}

}  // namespace quenvix
