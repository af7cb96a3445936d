#include "quenvix/quenvix_error_texts.h"

#include <string>

#include "common/text.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_help.h"

namespace quenvix {
namespace {

// What failed, what to do, and the system's reason with its code.
std::u16string Compose(std::u16string_view what, std::u16string_view advice, std::uint32_t systemCode,
                       std::u16string_view systemText) {
    std::u16string text(what);
    if (!advice.empty()) text.append(u"\r\n").append(advice);
    text.append(u"\r\n\r\n詳細: ");
    if (systemCode == 0) {
        text.append(u"理由は返されませんでした (エラー コード 0)。");
    } else {
        // Japanese writes no space after "。"; the system's own text usually ends with one.
        text.append(systemText).append(systemText.ends_with(u"。") ? u"(エラー コード " : u" (エラー コード ");
        text.append(NumberText(systemCode)).append(u")");
    }
    return text;
}

}  // namespace

std::u16string UsageErrorText(std::u16string_view problem) { return Join({problem, u"\r\n\r\n", QuenvixSynopsis()}); }

std::u16string LogonStartFailureText(const StartContext& context, std::uint32_t systemCode,
                                     std::u16string_view systemText) {
    const std::u16string account = CornerQuoted(context.account);
    const std::u16string program = CornerQuoted(context.program);
    switch (systemCode) {
    case 0:
        return Compose(Join({account, u"としてログオンできませんでした。"}),
                       u"ユーザー名、ドメイン、パスワードを確認して、もう一度実行してください。", 0, systemText);
    case system_error::kLogonFailure:
        return Compose(
            Join({account, u"としてログオンできませんでした。ユーザー名またはパスワードが正しくありません。"}),
            u"ユーザー名、ドメイン、パスワード (大文字と小文字) を確認して、もう一度実行してください。", systemCode,
            systemText);
    case system_error::kAccountRestriction:
        return Compose(Join({account, u"はアカウントの制限によりログオンできませんでした。"}),
                       u"パスワードが空のアカウントでは、別のユーザーとしての実行はできません。"
                       u"パスワードを設定するか、ログオン時間などの制限を管理者に確認してください。",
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
        return Compose(Join({account, u"では作業フォルダー", CornerQuoted(context.folder), u"を使用できません。"}),
                       u"このユーザーがアクセスできるフォルダーを /dir で指定してください。", systemCode, systemText);
    case system_error::kFileNotFound:
    case system_error::kPathNotFound:
        return Compose(Join({u"プログラム", program, u"が見つかりません。"}),
                       Join({u"パスを確認してください。", account, u"にそのファイルの読み取り権限が必要です。"}),
                       systemCode, systemText);
    case system_error::kElevationRequired:
        return Compose(Join({u"プログラム", program, u"は管理者特権が必要なため、起動できませんでした。"}),
                       u"管理者特権で起動するには、/elevate を付けてもう一度実行してください。"
                       u"UAC の確認が表示されます。",
                       systemCode, systemText);
    default:
        return Compose(Join({u"プログラム", program, u"を", account, u"として起動できませんでした。"}), u"", systemCode,
                       systemText);
    }
}

std::u16string ProgramNotFoundText(std::u16string_view fileName, std::u16string_view systemText) {
    return Compose(
        Join({u"プログラム", CornerQuoted(fileName), u"がシステム フォルダーにも PATH にも見つかりません。"}),
        Join({u"現在のフォルダーは探しません。そこにあるプログラムは .\\", fileName,
              u" のようにフォルダー付きで指定してください。"}),
        system_error::kFileNotFound, systemText);
}

std::u16string StreamProgramText(std::u16string_view program) {
    return Join({u"プログラム", CornerQuoted(program),
                 u"には、ドライブ文字の後以外に「:」が含まれています。ファイルのストリームは起動できません。"
                 u"何も起動しませんでした。\r\nプログラムはファイルのパスで指定してください。"});
}

std::u16string CommandLineTooLongText(std::size_t length) {
    return Join({u"コマンドラインが長すぎるため、起動できませんでした (", GroupedNumberText(length),
                 u" 文字)。\r\n別のユーザーとして起動するプログラムのコマンドラインは ",
                 GroupedNumberText(kMaxLogonCommandLine),
                 u" 文字までです。引数を減らすか、短いパスを使ってください。"});
}

std::u16string BatchRefusalText(const BatchRefusal& refusal, std::u16string_view batchPath) {
    constexpr std::u16string_view kNothingStarted = u"何も起動しませんでした。";
    if (refusal.position == 0) {
        std::u16string_view why;
        switch (refusal.reason) {
        case BatchRefusalReason::Nul:
            why = u"は、パスに NUL 文字が含まれているため、起動できません。";
            break;
        case BatchRefusalReason::LineEnd:
            why = u"は、パスに改行 (CR、LF) か Ctrl+Z が含まれているため、安全に起動できません。";
            break;
        case BatchRefusalReason::PathCharacter:
            why = u"は、パスに \"、%、^ のどれかが含まれているか、パスが \\ で終わっているため、安全に起動できません。";
            break;
        }
        return Join({u"バッチ ファイル", CornerQuoted(batchPath), why, kNothingStarted,
                     u"\r\nファイル名やフォルダー名を変更するか、別のフォルダーに置いてください。"});
    }
    const std::u16string what = Join({u"バッチ ファイルへの引数 ", NumberText(refusal.position)});
    const std::u16string_view why =
        refusal.reason == BatchRefusalReason::Nul
            ? u" に NUL 文字が含まれているため、渡せません。"
            : u" に改行 (CR、LF) か Ctrl+Z が含まれているため、cmd.exe に安全に渡せません。";
    return Join({what, why, kNothingStarted, u"\r\nバッチ ファイルには、改行を含まない引数だけを渡せます。"});
}

std::u16string PromptFailureText(PromptOutcome outcome) {
    switch (outcome) {
    case PromptOutcome::Cancelled:
        return u"パスワードの入力が取り消されました。何も起動しませんでした。";
    case PromptOutcome::EchoNotHidden:
        return u"入力した文字を隠せないため、パスワードを読み取りませんでした。何も起動しませんでした。\r\n"
               u"/password でパスワードを指定してください。";
    case PromptOutcome::Entered:
    case PromptOutcome::Failed:
        break;
    }
    return u"パスワードを読み取れませんでした。何も起動しませんでした。";
}

std::u16string InputPasswordFailureText(InputPasswordOutcome outcome) {
    switch (outcome) {
    case InputPasswordOutcome::InputIsConsole:
        return u"/passwordstdin を指定しましたが、標準入力がコンソールです。入力した文字が見えてしまうため、"
               u"パスワードを読み取りませんでした。何も起動しませんでした。\r\n"
               u"パイプかファイルからパスワードを渡すか (例: echo %PW%| Quenvix /user bob /passwordstdin notepad)、"
               u"/passwordstdin を付けずに起動して、表示されない入力欄に入力してください。";
    case InputPasswordOutcome::TooLong:
        return u"標準入力が長すぎるため、パスワードとして読み取りませんでした (256 KiB まで)。何も起動しませんでした。";
    case InputPasswordOutcome::HoldsNul:
        return u"標準入力に NUL 文字が含まれているため、パスワードとして読み取りませんでした。"
               u"何も起動しませんでした。\r\n"
               u"パスワードは、NUL 文字を含まない文字だけで渡してください。";
    case InputPasswordOutcome::NotText:
        return u"標準入力のパスワードを文字として読めませんでした (UTF-8 でも、コンソールのコード ページの文字でも"
               u"ありません)。何も起動しませんでした。";
    case InputPasswordOutcome::Read:
    case InputPasswordOutcome::ReadFailed:
        break;
    }
    return u"標準入力からパスワードを読み取れませんでした。何も起動しませんでした。";
}

std::u16string WaitFailureText(std::u16string_view program, std::uint32_t systemCode, std::u16string_view systemText) {
    return Compose(Join({u"プログラム", CornerQuoted(program), u"は起動しましたが、終了を待てませんでした。"}), u"",
                   systemCode, systemText);
}

std::u16string ElevationStageUsageText(std::u16string_view problem) {
    return Join({u"/elevate で起動した Quenvix に渡された値が正しくないため、何も起動しませんでした。\r\n", problem,
                 u"\r\n/elevation-stage は /elevate が内部で使うもので、直接指定するものではありません。"});
}

std::u16string ElevationFailureText(std::u16string_view program, std::uint32_t systemCode,
                                    std::u16string_view systemText) {
    const std::u16string quoted = CornerQuoted(program);
    switch (systemCode) {
    case system_error::kCancelled:
        return Compose(
            Join({u"プログラム", quoted, u"の管理者特権での起動が取り消されました。何も起動しませんでした。"}),
            u"管理者特権で起動するには、UAC の確認で「はい」を選んでください。", systemCode, systemText);
    case system_error::kFileNotFound:
    case system_error::kPathNotFound:
        return Compose(Join({u"プログラム", quoted, u"が見つかりません。"}),
                       u"パスを確認してください。ログオンしたユーザーにそのファイルの読み取り権限が必要です。",
                       systemCode, systemText);
    case system_error::kBadExeFormat:
    case system_error::kNoAssociation:
        return Compose(Join({u"プログラム", quoted, u"は管理者特権で起動できません。"}),
                       u"Windows のプログラム (.exe) かバッチ ファイル (.bat、.cmd) を指定してください。", systemCode,
                       systemText);
    default:
        return Compose(Join({u"プログラム", quoted, u"を管理者特権で起動できませんでした。"}), u"", systemCode,
                       systemText);
    }
}

std::optional<std::u16string> QuenvixNotReachableText(std::u16string_view account, std::u16string_view quenvix,
                                                      std::uint32_t systemCode, std::u16string_view systemText) {
    if (systemCode != system_error::kAccessDenied && systemCode != system_error::kFileNotFound &&
        systemCode != system_error::kPathNotFound)
        return std::nullopt;
    return Compose(
        Join({CornerQuoted(account), u"には", CornerQuoted(quenvix),
              u"の読み取り権限がないため、/elevate に使う Quenvix をこのユーザーとして起動できませんでした。"}),
        u"Quenvix.exe を、どのアカウントにも読み取り権限があるフォルダー (C:\\Program Files の下など) に置き、"
        u"そこから実行してください。",
        systemCode, systemText);
}

}  // namespace quenvix
