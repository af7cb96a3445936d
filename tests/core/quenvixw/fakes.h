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
#include "quenvixw/controls.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix::test {

// The form in its stored state; every call is logged as "Operation Control[ value]".
class FakeControls : public FormControls {
public:
    std::map<Control, std::u16string> texts{
        {Control::UserBox, u""}, {Control::PasswordBox, u""}, {Control::DomainBox, u""}};
    // Every other control with the caption the form is stored with.
    std::map<Control, std::u16string> captions = StoredCaptions(texts);
    std::map<Control, bool> enabled{
        {Control::UserLabel, true}, {Control::PasswordLabel, true}, {Control::DomainLabel, true},
        {Control::UserBox, true},   {Control::PasswordBox, true},   {Control::DomainBox, true},
    };
    std::map<Control, BoxLook> looks{
        {Control::UserBox, BoxLook::Normal},
        {Control::PasswordBox, BoxLook::Normal},
        {Control::DomainBox, BoxLook::Normal},
    };
    // The text each box had when SelectAll last selected it.
    std::map<Control, std::u16string> selected;
    std::map<Control, bool> chosen{{Control::CurrentAccountOption, false}, {Control::EnteredUserOption, true}};
    bool busy = false;
    int closeCount = 0;
    mutable std::vector<std::string> calls;
    // Where the last copy of each box's text keeps it, to look at while the copy lives. A
    // text too long for the short-string buffer keeps its place when the copy is returned.
    mutable std::map<Control, std::u16string_view> handedOut;

    // Chooses one option button, as a click would; not logged.
    void Select(int index) {
        chosen[Control::CurrentAccountOption] = index == 0;
        chosen[Control::EnteredUserOption] = index == 1;
    }
    bool Closed() const { return closeCount > 0; }
    bool Logged(std::string_view prefix) const {
        for (const auto& call : calls) {
            if (call.starts_with(prefix)) return true;
        }
        return false;
    }

    std::u16string LabelText(Control control) const override {
        Log("LabelText", control);
        return captions.at(control);
    }
    void SetLabelText(Control control, std::u16string_view text) override {
        Log("SetLabelText", control);
        captions[control] = text;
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
    void SetBoxLook(Control box, BoxLook look) override {
        Log("SetBoxLook", box, look == BoxLook::Greyed ? "greyed" : "normal");
        looks.at(box) = look;
    }
    void SelectAll(Control box) override {
        Log("SelectAll", box);
        selected[box] = texts.at(box);
    }
    bool IsChosen(Control option) const override {
        Log("IsChosen", option);
        return chosen.at(option);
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
    void Close() override {
        calls.emplace_back("Close");
        ++closeCount;
    }

private:
    static std::map<Control, std::u16string> StoredCaptions(const std::map<Control, std::u16string>& boxes) {
        std::map<Control, std::u16string> stored;
        for (const ControlEntry& entry : kControls) {
            if (!boxes.contains(entry.control)) stored.emplace(entry.control, entry.caption);
        }
        return stored;
    }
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
    SystemResult<> Start(const ProcessStart& start, SecretText& commandLine) override {
        std::optional<std::string> input;
        if (start.input != nullptr) input = std::string(start.input->View());
        starts.push_back({start.target, std::u16string(commandLine.View()), start.mode, input,
                          std::u16string(start.application), start.report});
        handed = commandLine.View();
        if (start.input != nullptr) handedInput = start.input->View();
        if (whileStarting) whileStarting();
        if (failureCode) return SystemFailure{*failureCode};
        return Done{};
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
