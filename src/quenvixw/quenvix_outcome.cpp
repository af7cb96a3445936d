/*
 * Judges a run by the best evidence it brought: the report first, then the exit code, and with
 * neither a failure saying that the outcome could not be confirmed.
 */
#include "quenvixw/quenvix_outcome.h"

#include <string>

#include "common/text.h"

namespace quenvix {

LaunchVerdict JudgeQuenvixRun(const QuenvixRun& run) {
    if (run.report) {
        if (run.report->started) return {true, {}};
        if (!run.report->message.empty()) return {false, run.report->message};
        return {false, u"Quenvix はプログラムを起動できませんでした (エラー コード " +
                           NumberText(run.report->systemCode) + u")。"};
    }
    if (!run.exitCode) return {false, u"Quenvix がプログラムを起動できたかどうか、確認できませんでした。"};
    // Without a report, exit code 0 counts as started; 5, say, fails and is quoted in the message.
    if (*run.exitCode == 0) return {true, {}};
    return {false, u"Quenvix は結果を知らせないまま、終了コード " + NumberText(*run.exitCode) +
                       u" で終了しました。プログラムは起動されていません。"};
}

}  // namespace quenvix
