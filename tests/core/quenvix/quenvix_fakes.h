#pragma once
// Fakes of what Quenvix's run decision talks to. Each records what it was handed, in
// plain fields, and answers what the test put into its fields.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../common/fake_system_texts.h"
#include "cmdline/windows_arguments.h"
#include "common/utf8.h"
#include "quenvix/quenvix_ports.h"
#include "quenvix/run_quenvix.h"

namespace quenvix::test {

// Text for a log line or a failure message.
inline std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

// A console whose echo state the test can see; every call is logged.
class FakeConsole : public PasswordConsole {
public:
    bool canPrompt = true;
    bool hideSucceeds = true;
    bool throwOnRead = false;
    LineResult readResult = LineResult::Read;
    std::u16string line;
    int reads = 0;
    std::vector<std::string> calls;

    bool EchoIsOff() const { return echoOff_; }

    bool CanPrompt() override { return canPrompt; }
    void Write(std::u16string_view text) override { calls.push_back("Write " + Utf8(text)); }
    bool HideInput() override {
        calls.push_back("HideInput");
        echoOff_ = hideSucceeds;
        return hideSucceeds;
    }
    void RestoreInput() override {
        calls.push_back("RestoreInput");
        echoOff_ = false;
    }
    LineResult ReadLine(SecretText& text) override {
        calls.push_back("ReadLine");
        ++reads;
        if (throwOnRead) throw std::runtime_error("console gone");
        text.Append(line);
        return readResult;
    }

private:
    bool echoOff_ = false;
};

// What one logon call was handed, copied while the call ran.
struct RecordedStart {
    std::u16string user;
    std::optional<std::u16string> domain;
    std::u16string password;
    std::uint32_t logonFlags = 0xFFFF;
    std::u16string application;
    std::u16string commandLine;
    std::u16string folder;
    EnvironmentSource environment = EnvironmentSource::User;
    bool hidden = false;
};

class FakeLogonStarter : public LogonStarter {
public:
    // What the start answers: the program with this exit code, or a failure with this code.
    bool succeeds = true;
    std::uint32_t failureCode = 0;
    std::uint32_t exitCode = 0;
    bool waitFails = false;
    std::vector<RecordedStart> starts;
    // Whether the password and the command line handed to the call were wiped by the time
    // the program was waited for.
    std::optional<bool> secretsWipedBeforeWait;
    // When set, plays the started program when it is waited for; its result is the exit code.
    std::function<std::uint32_t(const RecordedStart&)> runWhenWaited;

    // Whether every unit of the password and of the command line, where the call saw them,
    // is zero now. The caller keeps both alive until it returns.
    bool HandedSecretsAreZeros() const {
        const auto zeros = [](std::u16string_view units) {
            return units.find_first_not_of(u'\0') == std::u16string_view::npos;
        };
        return zeros(passwordUnits_) && zeros(commandLineUnits_);
    }

    SystemResult<std::unique_ptr<StartedProgram>> Start(const LogonStart& start, SecretText& commandLine) override {
        starts.push_back({std::u16string(start.user),
                          start.domain ? std::optional<std::u16string>(std::u16string(*start.domain)) : std::nullopt,
                          std::u16string(start.password.View()), start.logonFlags, std::u16string(start.application),
                          std::u16string(commandLine.View()), std::u16string(start.folder), start.environment,
                          start.hidden});
        password_ = &start.password;
        commandLine_ = &commandLine;
        passwordUnits_ = std::u16string_view(start.password.CStr(), start.password.Size());
        commandLineUnits_ = std::u16string_view(commandLine.CStr(), commandLine.Size());
        if (!succeeds) return SystemFailure{failureCode};
        return std::unique_ptr<StartedProgram>(std::make_unique<Program>(*this));
    }

private:
    class Program : public StartedProgram {
    public:
        explicit Program(FakeLogonStarter& starter) : starter_(starter) {}
        SystemResult<std::uint32_t> WaitForExit() override {
            starter_.secretsWipedBeforeWait = starter_.password_->Empty() && starter_.commandLine_->Empty();
            const std::uint32_t played =
                starter_.runWhenWaited ? starter_.runWhenWaited(starter_.starts.back()) : starter_.exitCode;
            if (starter_.waitFails) return SystemFailure{6};
            return played;
        }

    private:
        FakeLogonStarter& starter_;
    };

    const SecretText* password_ = nullptr;
    SecretText* commandLine_ = nullptr;
    std::u16string_view passwordUnits_;
    std::u16string_view commandLineUnits_;
};

// Programs "on PATH" by file name; the current folder is C:\cur.
class FakeFinder : public ProgramFinder {
public:
    std::map<std::u16string, std::u16string> onSearchPath{{u"notepad.exe", u"C:\\Windows\\system32\\notepad.exe"},
                                                          {u"cmd.exe", u"C:\\Windows\\system32\\cmd.exe"},
                                                          {u"tool.cmd", u"C:\\Tools\\tool.cmd"}};
    std::vector<std::u16string> searched;
    std::set<std::u16string> missingFiles;  // every other file is there

    std::optional<std::u16string> FindOnSearchPath(std::u16string_view fileName) override {
        searched.emplace_back(fileName);
        const auto found = onSearchPath.find(std::u16string(fileName));
        if (found == onSearchPath.end()) return std::nullopt;
        return found->second;
    }
    // Like GetFullPathNameW, also in dropping the dots and blanks that end the name.
    std::u16string FullPath(std::u16string_view path) override {
        std::u16string full(path);
        if (!(path.size() >= 2 && (path[1] == u':' || path.starts_with(u"\\\\")))) full = u"C:\\cur\\" + full;
        while (full.ends_with(u'.') || full.ends_with(u' ')) full.pop_back();
        return full;
    }
    std::u16string CurrentFolder() override { return u"C:\\cur"; }
    std::u16string SystemFolder() override { return u"C:\\Windows\\system32"; }
    std::u16string OwnExecutable() override { return u"C:\\Program Files\\Quenvix\\Quenvix.exe"; }
    bool IsFile(std::u16string_view path) override { return missingFiles.count(std::u16string(path)) == 0; }
};

// Standard input holding `bytes`, handed out `chunk` bytes a read. Its code page is
// Latin-1 without 0xFF, which has no character in it.
class FakePasswordInput : public PasswordInput {
public:
    std::string bytes;
    std::size_t chunk = 7;
    bool isConsole = false;
    bool failsAfterFirstRead = false;
    int reads = 0;
    std::vector<std::string> codePageDecoded;

    bool IsConsole() override { return isConsole; }
    InputRead Read(char* buffer, std::size_t size, std::size_t& count) override {
        count = 0;
        if (++reads > 1 && failsAfterFirstRead) return InputRead::Failed;
        if (offset_ == bytes.size()) return InputRead::Ended;
        count = std::min({size, chunk, bytes.size() - offset_});
        bytes.copy(buffer, count, offset_);
        offset_ += count;
        return InputRead::Read;
    }
    bool DecodeCodePage(std::string_view text, SecretText& out) override {
        codePageDecoded.emplace_back(text);
        for (const char byte : text) {
            if (static_cast<unsigned char>(byte) == 0xFF) return false;
            out.Append(static_cast<char16_t>(static_cast<unsigned char>(byte)));
        }
        return true;
    }

private:
    std::size_t offset_ = 0;
};

class FakeReporter : public Reporter {
public:
    std::vector<std::u16string> help;
    std::vector<std::u16string> errors;
    // Asked at each error, as it is reported; its answers are kept in order.
    std::function<bool()> secretsWiped;
    std::vector<bool> secretsWipedAtEachError;

    void ShowHelp(std::u16string_view text) override { help.emplace_back(text); }
    void ReportError(std::u16string_view text) override {
        if (secretsWiped) secretsWipedAtEachError.push_back(secretsWiped());
        errors.emplace_back(text);
    }
};

// The report pipes: one handle value (7) names a pipe; what is written to it is kept in
// order, "started" or "failed <code>: <text>".
class FakeReportPipes : public ReportPipes {
public:
    static constexpr std::uint32_t kPipe = 7;
    std::vector<std::uint32_t> opened;
    std::vector<std::u16string> written;

    std::unique_ptr<Reporter> Open(std::uint32_t handleValue) override {
        opened.push_back(handleValue);
        if (handleValue != kPipe) return nullptr;
        return std::make_unique<Pipe>(written);
    }

private:
    class Pipe : public Reporter {
    public:
        explicit Pipe(std::vector<std::u16string>& written) : written_(written) {}
        void ShowHelp(std::u16string_view text) override { ReportFailure(text, 0); }
        void ReportError(std::u16string_view text) override { ReportFailure(text, 0); }
        void ReportFailure(std::u16string_view text, std::uint32_t systemCode) override {
            std::u16string record(u"failed ");
            for (const char c : std::to_string(systemCode)) record.push_back(static_cast<char16_t>(c));
            written_.push_back(record.append(u": ").append(text));
        }
        void ReportStarted() override { written_.emplace_back(u"started"); }

    private:
        std::vector<std::u16string>& written_;
    };
};

// The elevated start: records every start it is handed.
struct RecordedElevation {
    std::u16string file;
    std::u16string parameters;
    std::u16string folder;
};

class FakeElevator : public Elevator {
public:
    bool succeeds = true;
    std::uint32_t failureCode = 0;  // when it does not
    bool handsOverProcess = true;
    std::uint32_t exitCode = 0;
    std::vector<RecordedElevation> starts;
    int waits = 0;

    SystemResult<std::unique_ptr<StartedProgram>> StartElevated(const ElevatedStart& start) override {
        starts.push_back(
            {std::u16string(start.file), std::u16string(start.parameters.View()), std::u16string(start.folder)});
        if (!succeeds) return SystemFailure{failureCode};
        if (!handsOverProcess) return std::unique_ptr<StartedProgram>();
        return std::unique_ptr<StartedProgram>(std::make_unique<Program>(*this));
    }

private:
    class Program : public StartedProgram {
    public:
        explicit Program(FakeElevator& elevator) : elevator_(elevator) {}
        SystemResult<std::uint32_t> WaitForExit() override {
            ++elevator_.waits;
            return elevator_.exitCode;
        }

    private:
        FakeElevator& elevator_;
    };
};

inline bool Contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

// Quenvix run against every fake at once, with the console not answering prompts.
class QuenvixRunTest : public testing::Test {
protected:
    QuenvixRunTest() { console_.canPrompt = false; }

    std::uint32_t Run(std::u16string_view commandLine) {
        arguments_ = SplitWindowsArguments(commandLine);
        return RunQuenvix(arguments_, Ports());
    }

    QuenvixPorts Ports() { return {starter_, finder_, console_, input_, reporter_, texts_, elevator_, reportPipes_}; }

    // The one start there was.
    RecordedStart TheStart() {
        EXPECT_EQ(starter_.starts.size(), 1u);
        return starter_.starts.empty() ? RecordedStart{} : starter_.starts.front();
    }

    // The one error reported.
    std::u16string TheError() {
        EXPECT_EQ(reporter_.errors.size(), 1u);
        return reporter_.errors.empty() ? std::u16string() : reporter_.errors.front();
    }

    std::vector<SecretText> arguments_;
    FakeLogonStarter starter_;
    FakeFinder finder_;
    FakeConsole console_;
    FakePasswordInput input_;
    FakeReporter reporter_;
    FakeSystemTexts texts_;
    FakeElevator elevator_;
    FakeReportPipes reportPipes_;
};

}  // namespace quenvix::test
