#include "quenvix/quenvix_error_texts.h"

#include <initializer_list>
#include <string>

#include "common/text.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_help.h"

namespace quenvix {
namespace {

// Pieces joined in one buffer; also spares GCC 12 its false -Wrestrict on literal + string.
std::u16string Join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (const std::u16string_view piece : pieces) text.append(piece);
    return text;
}

std::u16string Quoted(std::u16string_view text) { return Join({u"「", text, u"」"}); }

// What failed, what to do, and the system's reason with its code.
std::u16string Compose(std::u16string_view what, std::u16string_view advice, std::uint32_t systemCode,
                       std::u16string_view systemText) {
    std::u16string text(what);
    if (!advice.empty()) text.append(u"\r\n").append(advice);
    text.append(u"\r\n\r\nシステムの説明: ");
    if (systemCode == 0) {
        text.append(u"システムは理由を返しませんでした (エラー 0)。");
    } else {
        text.append(systemText).append(u" (エラー ").append(NumberText(systemCode)).append(u")");
    }
    return text;
}

}  // namespace

std::u16string UsageErrorText(std::u16string_view problem) { return Join({problem, u"\r\n\r\n", QuenvixSynopsis()}); }

std::u16string StartFailureText(const StartContext& context, std::uint32_t systemCode, std::u16string_view systemText) {
    const std::u16string account = Quoted(context.account);
    const std::u16string program = Quoted(context.program);
    switch (systemCode) {
    case 0:
        return Compose(Join({account, u"としてログオンできませんでした。"}),
                       u"ユーザー名、ドメイン、パスワードを確かめて、もう一度実行してください。", 0, systemText);
    case system_error::kLogonFailure:
        return Compose(
            Join({account, u"としてログオンできませんでした。ユーザー名またはパスワードが正しくありません。"}),
            u"ユーザー名、ドメイン、パスワード (大文字と小文字) を確かめて、もう一度実行してください。", systemCode,
            systemText);
    case system_error::kAccountRestriction:
        return Compose(Join({account, u"はアカウントの制限によりログオンできませんでした。"}),
                       u"パスワードが空のアカウントでは、ほかのユーザーとしての実行はできません。"
                       u"パスワードを設定するか、ログオン時間などの制限を管理者に確かめてください。",
                       systemCode, systemText);
    case system_error::kLogonTypeNotGranted:
        return Compose(Join({account, u"には、このコンピューターへのログオンが許可されていません。"}),
                       u"このユーザーに「ローカル ログオンを許可」の権利を与えるよう、管理者に依頼してください。",
                       systemCode, systemText);
    case system_error::kServiceDisabled:
    case system_error::kServiceNotActive:
        return Compose(u"Secondary Logon サービスが停止しているか、無効になっているため、起動できませんでした。",
                       u"「サービス」で Secondary Logon (seclogon) のスタートアップの種類を「手動」にし、"
                       u"サービスを開始してから、もう一度実行してください。",
                       systemCode, systemText);
    case system_error::kDirectory:
        return Compose(Join({u"作業フォルダー", Quoted(context.folder), u"を", account, u"で使えません。"}),
                       u"このユーザーがアクセスできるフォルダーを /dir で指定してください。", systemCode, systemText);
    case system_error::kFileNotFound:
    case system_error::kPathNotFound:
        return Compose(Join({u"プログラム", program, u"が見つかりません。"}),
                       Join({u"パスを確かめてください。", account, u"からそのファイルを読める必要があります。"}),
                       systemCode, systemText);
    case system_error::kElevationRequired:
        return Compose(Join({u"プログラム", program, u"は管理者への昇格が必要なため、起動できませんでした。"}),
                       u"昇格が必要なプログラムは、ほかのユーザーとしては直接起動できません。", systemCode, systemText);
    default:
        return Compose(Join({u"プログラム", program, u"を", account, u"として起動できませんでした。"}), u"", systemCode,
                       systemText);
    }
}

std::u16string ProgramNotFoundText(std::u16string_view fileName, std::u16string_view systemText) {
    return Compose(Join({u"プログラム", Quoted(fileName), u"がシステム フォルダーにも PATH にも見つかりません。"}),
                   Join({u"現在のフォルダーは探しません。そこにあるプログラムは .\\", fileName,
                         u" のようにフォルダー付きで指定してください。"}),
                   system_error::kFileNotFound, systemText);
}

std::u16string CommandLineTooLongText(std::size_t length) {
    return Join({u"コマンドラインが長すぎるため、起動できませんでした (", GroupedNumberText(length),
                 u" 文字)。\r\nほかのユーザーとして起動するプログラムのコマンドラインは ",
                 GroupedNumberText(kMaxLogonCommandLine),
                 u" 文字までです。引数を減らすか、短いパスを使ってください。"});
}

std::u16string PromptFailureText(PromptOutcome outcome) {
    switch (outcome) {
    case PromptOutcome::Cancelled:
        return u"パスワードの入力が取り消されました。何も起動していません。";
    case PromptOutcome::EchoNotHidden:
        return u"入力した文字を隠せないため、パスワードを読み取りませんでした。何も起動していません。\r\n"
               u"/password でパスワードを指定してください。";
    case PromptOutcome::Entered:
    case PromptOutcome::Failed:
        break;
    }
    return u"パスワードを読み取れませんでした。何も起動していません。";
}

std::u16string WaitFailureText(std::u16string_view program, std::uint32_t systemCode, std::u16string_view systemText) {
    return Compose(Join({u"プログラム", Quoted(program), u"は起動しましたが、終了を待てませんでした。"}), u"",
                   systemCode, systemText);
}

}  // namespace quenvix
