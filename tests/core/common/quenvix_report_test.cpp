#include "common/quenvix_report.h"

#include <gtest/gtest.h>

#include <string>

namespace quenvix {
namespace {

TEST(QuenvixReport, RoundTripsAndRefusesAnythingButOneWholeRecord) {
    for (const QuenvixReport& report : {QuenvixReport{true, 0, {}}, QuenvixReport{false, 1326, u"ログオン\r\n失敗"},
                                        QuenvixReport{false, 4294967295U, u""}}) {
        const std::optional<QuenvixReport> back = DecodeQuenvixReport(EncodeQuenvixReport(report));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->started, report.started);
        EXPECT_EQ(back->systemCode, report.systemCode);
        EXPECT_TRUE(back->message == report.message);
    }
    const std::string whole = EncodeQuenvixReport({false, 5, u"x"});
    const std::string started = EncodeQuenvixReport({true, 0, {}});
    for (const std::string& bad : {std::string(), whole.substr(0, whole.size() - 1), started.substr(0, 6),
                                   started + started, EncodeQuenvixReport({false, 0, u"m"}).replace(14, 2, "x\0", 2),
                                   std::string(kMaxQuenvixReportBytes + 2, 'a')}) {
        EXPECT_FALSE(DecodeQuenvixReport(bad).has_value()) << bad.size();
    }
}

}  // namespace
}  // namespace quenvix
