#include "quenvix/quenvix_help.h"

#include <initializer_list>
#include <string_view>

#include "common/version.h"

namespace quenvix {
namespace {

// The synopsis in two pieces: a console breaks the line between them (an 80-column
// console wraps anything wider), a message box joins them and wraps itself.
constexpr std::u16string_view kUsageFirst = u"Quenvix /user ユーザー名 [/password パスワード | /passwordstdin]";
constexpr std::u16string_view kUsageRest = u"[/domain ドメイン] [オプション] プログラム [引数...]";

// A meaning of one or two pieces; the second starts a line of its own under the first in
// the console's column, and follows the first after `joint` in a message box.
struct Entry {
    std::u16string_view name;
    std::u16string_view meaning;
    std::u16string_view more = {};
    std::u16string_view joint = {};
};

constexpr Entry kOptions[] = {
    {u"/user ユーザー名", u"ログオンするユーザー (「ドメイン\\ユーザー名」", u"「ユーザー名@ドメイン」の形式も可)"},
    {u"/password パスワード", u"パスワード (省略時: コンソールでは入力を求め、", u"それ以外は空のパスワード)"},
    {u"/passwordstdin", u"パスワードを標準入力から終わりまで読む", u"(先頭の BOM と最後の改行 1 つは除く。NUL は不可)",
     u" "},
    {u"/domain ドメイン", u"ユーザーのドメインまたはコンピューター名"},
    {u"/noprofile", u"ユーザー プロファイルを読み込まない (既定では読み込む)"},
    {u"/netonly", u"資格情報をネットワーク アクセスにだけ使う"},
    {u"/env", u"現在の環境変数をそのまま渡す (既定ではユーザーの環境)"},
    {u"/dir フォルダー", u"プログラムの作業フォルダー (既定: 現在のフォルダー)"},
    {u"/wait", u"プログラムの終了を待ち、その終了コードで終了する"},
    {u"/elevate", u"そのユーザーとして管理者特権で起動する", u"(UAC の確認が表示されます)", u" "},
    {u"/?, /help, -h", u"このヘルプを表示する"},
};

constexpr Entry kExitCodes[] = {
    {u"0", u"プログラムを起動した (/wait のときはプログラムの終了コード)"},
    {u"1", u"コマンドラインの誤り (バッチ ファイルに渡せない引数を含む)"},
    {u"2", u"ログオンまたは起動の失敗"},
};

// Each paragraph as lines of the console's width; a message box joins them and wraps itself.
using Paragraph = std::initializer_list<std::u16string_view>;

constexpr Paragraph kRules = {
    u"オプション名の大文字と小文字は区別しません。プログラムの後ろの引数は、そのまま",
    u"プログラムに渡されます。名前だけのプログラムはシステム フォルダーと PATH から",
    u"探し (現在のフォルダーは探しません)、拡張子がなければ .exe を補います。",
    u"フォルダー付きのプログラムはそのまま使います。",
    u"プログラムは、/ や - で始まらず、値を取るオプションの値でもない最初の",
    u"引数です。QuenvixW は、現在のアカウントで起動するときも、この読み方で",
    u"同じプログラムと引数を起動します。QuenvixW から起動されたときは、",
    u"/report ハンドル のパイプに結果を書き、メッセージ ボックスは出しません。",
};

constexpr Paragraph kBatchFiles = {
    u"バッチ ファイル (.bat、.cmd) は、システム フォルダーの",
    u"cmd.exe /d /e:ON /v:OFF /c で起動します。英数字と #$*+-./:?@\\_ だけの引数は",
    u"そのまま、ほかは二重引用符で囲んで (中の \" は \"\" に) 渡すので、どの引数も",
    u"バッチ ファイルには 1 つの %1～%9 として届き、% も ! も展開されず、",
    u"& | < > ^ ( ) もコマンドになりません。改行か Ctrl+Z を含む引数は渡さずに",
    u"終了します (終了コード 1)。",
};

constexpr std::u16string_view kExamples[] = {
    u"Quenvix /user LAB\\bob notepad",
    u"echo %PW%| Quenvix /user LAB\\bob /passwordstdin notepad",
    u"Quenvix /user admin@example.com /wait /dir C:\\Work cmd /c \"dir /s\"",
    u"Quenvix /user LAB\\admin /elevate mmc.exe compmgmt.msc",
};

constexpr std::u16string_view kBreak = u"\r\n";

constexpr std::u16string_view kBoxPointer =
    u"プログラムの探し方、バッチ ファイルへの引数の渡し方と例は、コマンド プロンプトで Quenvix /? "
    u"を実行すると表示されます。";

// Columns in a console's fixed-width font, where Japanese characters take two.
std::size_t ConsoleWidth(std::u16string_view text) {
    std::size_t width = 0;
    for (const char16_t c : text) width += c >= 0x2E80 ? 2 : 1;
    return width;
}

void AppendParagraph(std::u16string& text, Paragraph lines, HelpLayout layout) {
    for (const std::u16string_view line : lines) {
        text.append(line);
        if (layout == HelpLayout::Columns) text.append(kBreak);
    }
    if (layout == HelpLayout::OnePerLine) text.append(kBreak);
}

// Console: name and meaning side by side, the meanings in one column. Message box, where a
// proportional font cannot line up columns with spaces: each name with its meaning after a
// colon, on a line of its own.
template <std::size_t N>
void AppendEntries(std::u16string& text, const Entry (&entries)[N], std::size_t column, HelpLayout layout) {
    for (const Entry& entry : entries) {
        if (layout == HelpLayout::Columns) {
            text.append(u"  ").append(entry.name);
            text.append(column - ConsoleWidth(entry.name), u' ');
            text.append(entry.meaning).append(kBreak);
            if (!entry.more.empty()) text.append(2 + column, u' ').append(entry.more).append(kBreak);
        } else {
            text.append(entry.name).append(u": ").append(entry.meaning);
            if (!entry.more.empty()) text.append(entry.joint).append(entry.more);
            text.append(kBreak);
        }
    }
}

}  // namespace

std::u16string QuenvixSynopsis() {
    // Continued under "Quenvix", past "使い方: " (eight columns).
    std::u16string text(u"使い方: ");
    text.append(kUsageFirst).append(u"\r\n        ").append(kUsageRest);
    text.append(u"\r\n詳しくは Quenvix /? を参照してください。\r\n");
    return text;
}

std::u16string QuenvixHelpText(HelpLayout layout) {
    const std::u16string_view indent = layout == HelpLayout::Columns ? u"  " : u"";
    std::u16string text;
    text.append(u"Quenvix ").append(kVersionText).append(u": 別のユーザーとしてプログラムを起動します。\r\n\r\n");
    text.append(u"使い方:\r\n").append(indent).append(kUsageFirst);
    if (layout == HelpLayout::Columns) {
        text.append(u"\r\n          ");  // under "/user"
    } else {
        text.append(u" ");
    }
    text.append(kUsageRest).append(u"\r\n\r\n");
    AppendEntries(text, kOptions, 22, layout);
    // A message box is no taller than the screen: there, the rules and the examples are
    // left to the console's help, which the box names.
    if (layout == HelpLayout::Columns) {
        text.append(kBreak);
        AppendParagraph(text, kRules, layout);
        text.append(kBreak);
        AppendParagraph(text, kBatchFiles, layout);
    }
    text.append(u"\r\n終了コード:\r\n");
    AppendEntries(text, kExitCodes, 3, layout);
    if (layout == HelpLayout::OnePerLine) {
        text.append(kBreak).append(kBoxPointer).append(kBreak);
        return text;
    }
    text.append(u"\r\n例:\r\n");
    for (const std::u16string_view example : kExamples) text.append(indent).append(example).append(kBreak);
    return text;
}

}  // namespace quenvix
