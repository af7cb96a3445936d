/*
 * Words the box shown after a failed start. The reason functions each give only the why, and
 * StartFailureText puts it under a heading that names what did not start.
 */
#include "quenvixw/start_failure_text.h"

#include "common/system_error.h"
#include "common/text.h"
#include "quenvixw/launch_command.h"

namespace quenvix {

std::u16string StartFailureText(StartTarget target, std::u16string_view program, std::u16string_view reason) {
    std::u16string text;
    if (target == StartTarget::Quenvix) {
        text.append(u"Quenvix を起動できませんでした。");
    } else {
        // The program goes on a line of its own, and the blank line added below sets the reason
        // apart.
        text.append(u"次のプログラムを起動できませんでした:\r\n").append(program);
    }
    text.append(u"\r\n\r\n").append(reason);
    return text;
}

std::u16string StartFailureReason(StartTarget target, std::u16string_view program, std::uint32_t systemCode,
                                  std::u16string_view systemText) {
    const bool quenvix = target == StartTarget::Quenvix;
    // The insert is filled for either target, so the system's text never reaches the user with a
    // bare placeholder where the name belongs.
    std::u16string reason = FillSystemTextInserts(systemText, quenvix ? std::u16string_view(u"Quenvix") : program);
    // Beside the dialog is where it is looked for first, and where it ships.
    if (quenvix && systemCode == system_error::kFileNotFound) {
        reason.append(u"\r\n\r\nQuenvix.exe を QuenvixW.exe と同じフォルダーに置いてください。");
    }
    return reason;
}

// The name is used twice: in corner quotes, and as the end of a sample path. With app.exe the
// sample reads C:\…\app.exe, which is why a name without a folder is needed here.
std::u16string DirectStartNotFoundReason(std::u16string_view fileName) {
    std::u16string text = CornerQuoted(fileName);
    text.append(u"がシステム フォルダー、Windows フォルダー、PATH、現在のフォルダーのどこにも");
    text.append(u"見つかりません。\r\nプログラム名を確認するか、C:\\…\\").append(fileName);
    text.append(u" のようにフォルダー付きで指定してください。");
    return text;
}

std::u16string CommandLineTooLongReason() {
    // The limit as Windows documents it, the terminating NUL counted.
    std::u16string text(u"コマンドラインが長すぎます。Windows で使えるコマンドラインは ");
    // The constant leaves out the terminating NUL that the documented limit includes, hence the
    // added one.
    text.append(GroupedNumberText(kMaxProcessCommandLine + 1)).append(u" 文字までです。");
    return text;
}

}  // namespace quenvix
