#include "quenvixw/quenvix_outcome.h"

#include <string>

namespace quenvix {

namespace {

std::u16string Decimal(std::uint32_t number) {
    std::u16string text;
    for (const char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
    return text;
}

}  // namespace

LaunchVerdict JudgeQuenvixRun(const QuenvixRun& run) {
    if (run.report) {
        if (run.report->started) return {true, {}};
        if (!run.report->message.empty()) return {false, run.report->message};
        return {false, u"Quenvix はプログラムを起動できませんでした (エラー コード " + Decimal(run.report->systemCode) +
                           u")。"};
    }
    if (!run.exitCode) return {false, u"Quenvix がプログラムを起動できたかどうか、確かめられませんでした。"};
    if (*run.exitCode == 0) return {true, {}};
    return {false, u"Quenvix は結果を知らせないまま、終了コード " + Decimal(*run.exitCode) +
                       u" で終了しました。プログラムは起動されていません。"};
}

}  // namespace quenvix
