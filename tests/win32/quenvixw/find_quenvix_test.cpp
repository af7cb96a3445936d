#include "quenvixw/win32/find_quenvix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../test_support.h"
#include "common/win32/unique_handle.h"
#include "quenvixw/win32/win32_process_starter.h"

namespace quenvix::test {
namespace {

// Starting Quenvix is tried from a copy of this test program, so that the folder beside
// the running executable, the current folder and PATH are the test's to choose.
// The copy runs only this test, told by QUENVIX_START_RESULT where to write the outcome:
// "started", or the failure's system code.
TEST(QuenvixStartChild, StartsQuenvixAndWritesTheOutcome) {
    const wchar_t* result = _wgetenv(L"QUENVIX_START_RESULT");
    if (result == nullptr) GTEST_SKIP() << "only run by the Quenvix search tests";
    SecretText commandLine(u"Quenvix /user bob  notepad");
    Win32ProcessStarter starter;
    const std::optional<QuenvixFile> quenvix = starter.FindQuenvix();
    if (!quenvix) {
        std::ofstream(std::filesystem::path(result)) << "2";
        return;
    }
    EXPECT_FALSE(quenvix->ours) << "the recorder has no version record of Quenvix";
    const SystemResult<> started = starter.Start({StartTarget::Quenvix, quenvix->path, ShowMode::Hidden}, commandLine);
    std::ofstream(std::filesystem::path(result))
        << (started.IsDone() ? "started" : std::to_string(started.SystemCode()));
}

enum class Found { Beside, OnPath, Nowhere };

struct Layout {
    const char* name;
    bool beside;     // Quenvix.exe beside the running executable
    bool onPath;     // in a quoted PATH folder whose name has a space
    bool inCurrent;  // in the current folder and a folder below it, both named by PATH
    Found found;
};

class QuenvixSearchTest : public ::testing::TestWithParam<Layout> {
protected:
    // Runs the copy of this program in `exeFolder_`; the outcome it wrote.
    std::string RunStarterCopy() {
        const auto copy = exeFolder_ / L"starter.exe";
        EXPECT_TRUE(CopyExecutable(ThisExecutable(), copy));
        const std::wstring path = L".;below;\"" + pathFolder_.native() + L"\"";
        ScopedEnvironment pathVariable(L"PATH", path);
        ScopedEnvironment recordTo(L"QUENVIX_RECORD", record_.native());
        ScopedEnvironment resultTo(L"QUENVIX_START_RESULT", result_.native());
        std::wstring commandLine = L"\"" + copy.native() + L"\" --gtest_filter=QuenvixStartChild.*";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            currentFolder_.c_str(), &startup, &started)) {
            ADD_FAILURE() << "copy not started: " << GetLastError();
            return {};
        }
        UniqueHandle process(started.hProcess);
        UniqueHandle thread(started.hThread);
        EXPECT_EQ(WaitForSingleObject(process.Get(), 60000), WAIT_OBJECT_0);
        std::ifstream in(result_);
        std::ostringstream outcome;
        outcome << in.rdbuf();
        return outcome.str();
    }

    TempFolder root_{L"quenvix search"};
    std::filesystem::path exeFolder_ = root_ / L"exe";
    std::filesystem::path pathFolder_ = root_ / L"on path";
    std::filesystem::path currentFolder_ = root_ / L"current";
    std::filesystem::path record_ = root_ / L"record.txt";
    std::filesystem::path result_ = root_ / L"result.txt";
};

TEST_P(QuenvixSearchTest, FindsQuenvixOnlyWhereItMayLook) {
    const Layout& layout = GetParam();
    for (const auto& folder : {exeFolder_, pathFolder_, currentFolder_ / L"below"})
        std::filesystem::create_directories(folder);
    const auto place = [](const std::filesystem::path& folder) {
        ASSERT_TRUE(CopyExecutable(RecorderExecutable(), folder / L"Quenvix.exe"));
    };
    if (layout.beside) place(exeFolder_);
    if (layout.onPath) place(pathFolder_);
    if (layout.inCurrent) {
        place(currentFolder_);
        place(currentFolder_ / L"below");
    }

    const std::string outcome = RunStarterCopy();
    if (layout.found == Found::Nowhere) {
        EXPECT_EQ(outcome, "2");
        EXPECT_TRUE(recorder::ReadRecords(record_).empty());
        return;
    }
    ASSERT_EQ(outcome, "started");
    const auto records = WaitForRecords(record_);
    ASSERT_EQ(records.size(), 1u);
    const auto expected = (layout.found == Found::Beside ? exeFolder_ : pathFolder_) / L"Quenvix.exe";
    EXPECT_EQ(std::filesystem::path(records[0].module), expected);
    EXPECT_EQ(records[0].commandLine, u"Quenvix /user bob  notepad");
    EXPECT_EQ(records[0].arguments, (std::vector<std::u16string>{u"Quenvix", u"/user", u"bob", u"notepad"}));
    EXPECT_TRUE(records[0].usesShowWindow);
    EXPECT_EQ(records[0].showWindow, SW_HIDE);
}

INSTANTIATE_TEST_SUITE_P(Layouts, QuenvixSearchTest,
                         ::testing::Values(Layout{"BesideTheExecutable", true, false, false, Found::Beside},
                                           Layout{"BesideComesBeforePath", true, true, true, Found::Beside},
                                           Layout{"QuotedPathFolder", false, true, true, Found::OnPath},
                                           Layout{"NeverTheCurrentFolder", false, false, true, Found::Nowhere}),
                         [](const ::testing::TestParamInfo<Layout>& layout) { return std::string(layout.param.name); });

}  // namespace
}  // namespace quenvix::test
