/*
 * Builds the tip from a finished LaunchPlan alone, asking the system nothing: the program, its
 * arguments if it has some, then lines chosen by the route. Each later part brings its own leading
 * CR LF, so a skipped part leaves no blank line.
 */
#include "quenvixw/ok_button_tip.h"

namespace quenvix {

std::u16string OkButtonTipText(const LaunchPlan& plan) {
    std::u16string text(u"起動するプログラム: ");
    switch (plan.file.lookup) {
    case ProgramLookup::Found:
        text.append(plan.file.path);
        break;
    // The text already carries its folder, so it is shown as handed on rather than as a search
    // result.
    case ProgramLookup::NamesFolder:
        text.append(plan.handedOn.program);
        break;
    case ProgramLookup::NotFound:
        text.append(plan.handedOn.program).append(u" (見つかりません)");
        break;
    }
    if (!plan.handedOn.arguments.empty()) text.append(u"\r\n引数: ").append(plan.handedOn.arguments);
    switch (plan.route) {
    case LaunchRoute::Direct:
        text.append(u"\r\n現在のアカウントで直接起動します。");
        break;
    case LaunchRoute::NeedsUser:
        text.append(u"\r\nユーザー名を入力してください。");
        break;
    // These routes share the user and option lines; only the last line differs, and NoQuenvix has
    // no path to show there.
    case LaunchRoute::OwnQuenvix:
    case LaunchRoute::OtherQuenvix:
    case LaunchRoute::NoQuenvix:
        text.append(u"\r\nユーザー: ").append(plan.account);
        if (!plan.handedOn.quenvixSwitches.empty())
            text.append(u"\r\nQuenvix に渡すオプション: ").append(plan.handedOn.quenvixSwitches);
        if (plan.route == LaunchRoute::NoQuenvix) {
            text.append(u"\r\nQuenvix: Quenvix.exe が見つかりません");
        } else {
            text.append(u"\r\nQuenvix: ").append(plan.quenvix.path);
            if (plan.route == LaunchRoute::OtherQuenvix) text.append(u" (このプログラムに付属のものではありません)");
        }
        break;
    }
    return text;
}

}  // namespace quenvix
