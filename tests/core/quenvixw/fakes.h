#pragma once
// Fakes of the dialog's surroundings: the controls, the host, the account queries, the
// process starter and the system's texts. Each keeps plain fields that tests set and
// read, and records what was asked of it, in order.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../common/fake_file_system.h"
#include "../common/fake_system_texts.h"
#include "quenvixw/control_arrays.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix::test {

inline std::string ControlName(Control control) {
    switch (control) {
    case Control::CautionLabel:
        return "CautionLabel";
    case Control::CurrentAccountOption:
        return "CurrentAccountOption";
    case Control::EnteredUserOption:
        return "EnteredUserOption";
    case Control::UserLabel:
        return "UserLabel";
    case Control::PasswordLabel:
        return "PasswordLabel";
    case Control::DomainLabel:
        return "DomainLabel";
    case Control::UserBox:
        return "UserBox";
    case Control::PasswordBox:
        return "PasswordBox";
    case Control::DomainBox:
        return "DomainBox";
    case Control::OkButton:
        return "OkButton";
    case Control::CancelButton:
        return "CancelButton";
    case Control::CredentialsFrame:
        return "CredentialsFrame";
    case Control::AppIcon:
        return "AppIcon";
    }
    return "?";
}

// The captions as the form stores them, before start-up fills in the current account.
inline constexpr std::u16string_view kStoredCautionCaption =
    u"実行しようとしたプログラムのすべての機能を使う権限がない可能性があります。"
    u"このプログラムを別のユーザーとして実行することも、\r\n%s として実行を継続することもできます。";
inline constexpr std::u16string_view kStoredCurrentAccountCaption = u"%s としてプログラムを実行する(&R)";

// The form in its stored state; every call is logged as "Operation Control[ value]".
class FakeControls : public FormControls {
public:
    std::map<Control, std::u16string> captions{
        {Control::CautionLabel, std::u16string(kStoredCautionCaption)},
        {Control::CurrentAccountOption, std::u16string(kStoredCurrentAccountCaption)},
        {Control::EnteredUserOption, u"次のユーザーとしてプログラムを実行する(&F)"},
        {Control::UserLabel, u"ユーザー名(&U):"},
        {Control::PasswordLabel, u"パスワード(&P):"},
        {Control::DomainLabel, u"ドメイン(&D):"},
        {Control::OkButton, u"OK"},
        {Control::CancelButton, u"キャンセル"},
        {Control::CredentialsFrame, u""},
    };
    std::map<Control, std::u16string> texts{
        {Control::UserBox, u""}, {Control::PasswordBox, u""}, {Control::DomainBox, u""}};
    std::map<Control, bool> enabled{
        {Control::UserLabel, true}, {Control::PasswordLabel, true}, {Control::DomainLabel, true},
        {Control::UserBox, true},   {Control::PasswordBox, true},   {Control::DomainBox, true},
    };
    std::map<Control, std::uint32_t> backColors{
        {Control::UserBox, kColorWindowBackground},
        {Control::PasswordBox, kColorWindowBackground},
        {Control::DomainBox, kColorWindowBackground},
    };
    std::map<Control, std::int32_t> selStarts;
    std::map<Control, std::int32_t> selLengths;
    std::map<Control, bool> optionValues{{Control::CurrentAccountOption, false}, {Control::EnteredUserOption, true}};
    bool busy = false;
    int unloadCount = 0;
    mutable std::vector<std::string> calls;
    // Where the last copy of each box's text keeps it, to look at while the copy lives. A
    // text too long for the short-string buffer keeps its place when the copy is returned.
    mutable std::map<Control, std::u16string_view> handedOut;

    // Selects one option button, as a click would; not logged.
    void Select(int index) {
        optionValues[Control::CurrentAccountOption] = index == 0;
        optionValues[Control::EnteredUserOption] = index == 1;
    }
    bool Unloaded() const { return unloadCount > 0; }
    bool Logged(std::string_view prefix) const {
        for (const auto& call : calls) {
            if (call.starts_with(prefix)) return true;
        }
        return false;
    }

    std::u16string Caption(Control control) const override {
        Log("Caption", control);
        return captions.at(control);
    }
    void SetCaption(Control control, std::u16string_view caption) override {
        Log("SetCaption", control);
        captions[control] = caption;
    }
    SecretText Text(Control box) const override {
        Log("Text", box);
        SecretText copy(texts.at(box));
        handedOut[box] = copy.View();
        return copy;
    }
    void SetText(Control box, std::u16string_view text) override {
        Log("SetText", box);
        texts[box] = text;
    }
    void SetEnabled(Control control, bool value) override {
        Log("SetEnabled", control, value ? "1" : "0");
        enabled[control] = value;
    }
    void SetBackColor(Control box, std::uint32_t color) override {
        Log("SetBackColor", box,
            color == kColorWindowBackground ? "window"
            : color == kColorButtonFace     ? "face"
                                            : "other");
        backColors[box] = color;
    }
    void SetSelStart(Control box, std::int32_t start) override {
        Log("SetSelStart", box, std::to_string(start));
        selStarts[box] = start;
    }
    void SetSelLength(Control box, std::int32_t length) override {
        Log("SetSelLength", box, std::to_string(length));
        selLengths[box] = length;
    }
    bool Value(Control option) const override {
        Log("Value", option);
        return optionValues.at(option);
    }
    void SetFocus(Control control) override { Log("SetFocus", control); }
    void EmptyPasswordBox() override {
        calls.emplace_back("EmptyPasswordBox");
        texts[Control::PasswordBox].clear();
    }
    void SetBusy(bool value) override {
        calls.push_back(value ? "SetBusy 1" : "SetBusy 0");
        busy = value;
    }
    void Unload() override {
        calls.push_back("Unload");
        ++unloadCount;
    }

private:
    void Log(std::string_view operation, Control control, std::string_view value = {}) const {
        std::string call(operation);
        call.append(" ").append(ControlName(control));
        if (!value.empty()) call.append(" ").append(value);
        calls.push_back(std::move(call));
    }
};

class FakeFormHost : public FormHost {
public:
    struct Message {
        std::u16string text;
        MessageStyle style;
    };
    std::u16string commandLine;
    std::u16string executableName = u"QuenvixW";
    std::vector<Message> messages;
    std::function<void()> whileShowing;  // runs inside ShowMessage when set

    std::u16string CommandLineText() const override { return commandLine; }
    std::u16string ExecutableName() const override { return executableName; }
    void ShowMessage(std::u16string_view text, MessageStyle style) override {
        messages.push_back({std::u16string(text), style});
        if (whileShowing) whileShowing();
    }
};

class FakeAccount : public AccountQueries {
public:
    std::u16string currentUser = u"alice";
    std::u16string defaultDomain = u"LAB";
    int currentUserCalls = 0;
    int defaultDomainCalls = 0;
    std::vector<std::string> calls;

    std::u16string CurrentUserName() override {
        ++currentUserCalls;
        calls.emplace_back("CurrentUserName");
        return currentUser;
    }
    std::u16string DefaultLogonDomain() override {
        ++defaultDomainCalls;
        calls.emplace_back("DefaultLogonDomain");
        return defaultDomain;
    }
};

inline constexpr std::u16string_view kQuenvixPath = u"C:\\Users\\me\\Downloads\\Quenvix.exe";

class FakeStarter : public ProcessStarter {
public:
    struct StartRecord {
        StartTarget target;
        std::u16string commandLine;
        ShowMode mode;
        std::optional<std::string> input;  // what was written to standard input
        std::u16string application;
        bool report = false;
    };
    std::vector<StartRecord> starts;
    // The Quenvix.exe found, and whether it is this project's (takes the password on its
    // input and reports back).
    bool quenvixFound = true;
    bool quenvixIsOurs = false;
    int findQuenvixCalls = 0;
    // When set, every start is recorded and then fails with this system code.
    std::optional<std::uint32_t> failureCode;
    std::function<void()> whileStarting;  // runs inside Start when set
    // What AwaitReport gives back; a report of success unless a test says otherwise.
    QuenvixRun run{QuenvixReport{true, 0, {}}, std::nullopt};
    std::function<void()> whileAwaiting;  // runs inside AwaitReport when set
    int awaits = 0;
    // The caller's own buffers of the last start, to look at after the start returned.
    std::u16string_view handed;
    std::string_view handedInput;

    std::optional<QuenvixFile> FindQuenvix() override {
        ++findQuenvixCalls;
        if (!quenvixFound) return std::nullopt;
        return QuenvixFile{std::u16string(kQuenvixPath), quenvixIsOurs};
    }
    StartResult Start(const ProcessStart& start, SecretText& commandLine) override {
        std::optional<std::string> input;
        if (start.input != nullptr) input = std::string(start.input->View());
        starts.push_back({start.target, std::u16string(commandLine.View()), start.mode, input,
                          std::u16string(start.application), start.report});
        handed = commandLine.View();
        if (start.input != nullptr) handedInput = start.input->View();
        if (whileStarting) whileStarting();
        if (failureCode) return {false, *failureCode};
        return {true, 0};
    }
    QuenvixRun AwaitReport() override {
        ++awaits;
        if (whileAwaiting) whileAwaiting();
        return run;
    }
};

inline constexpr std::u16string_view kNotepadPath = u"C:\\Windows\\system32\\notepad.exe";

// The dialog with all the fakes around it; notepad lies in the system folder.
struct DialogHarness {
    FakeControls controls;
    FakeFormHost host;
    FakeAccount account;
    FakeStarter starter;
    FakeSystemTexts systemTexts;
    FakeFileSystem files = WithNotepad();
    RunAsForm form{RunAsFormPorts{controls, host, account, starter, systemTexts, files}};

    static FakeFileSystem WithNotepad() {
        FakeFileSystem withNotepad;
        withNotepad.files.insert(std::u16string(kNotepadPath));
        return withNotepad;
    }

    // Loads the form from `commandLine`, then forgets what loading asked, so that a test
    // sees only what its own events do.
    void LoadWith(std::u16string_view commandLine) {
        host.commandLine = commandLine;
        form.Load();
        controls.calls.clear();
        account.calls.clear();
        account.currentUserCalls = 0;
        account.defaultDomainCalls = 0;
    }
};

}  // namespace quenvix::test
