#pragma once
// Fakes of the dialog's surroundings: the controls, the platform, the account queries and
// the process starter. Each keeps plain fields that tests set and read, and records what
// was asked of it, in order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_queries.h"
#include "dialog/form_controls.h"
#include "dialog/frm_main.h"
#include "dialog/platform.h"
#include "launch/process_starter.h"

namespace quenvix::test {

inline std::string ControlName(Control control) {
    switch (control) {
        case Control::LblCaution: return "LblCaution";
        case Control::Opts0: return "Opts0";
        case Control::Opts1: return "Opts1";
        case Control::Lbls0: return "Lbls0";
        case Control::Lbls1: return "Lbls1";
        case Control::Lbls2: return "Lbls2";
        case Control::Txts0: return "Txts0";
        case Control::Txts1: return "Txts1";
        case Control::Txts2: return "Txts2";
        case Control::CmdOk: return "CmdOk";
        case Control::CmdCancel: return "CmdCancel";
        case Control::Frame1: return "Frame1";
        case Control::Image1: return "Image1";
    }
    return "?";
}

// The captions as the form stores them, before start-up fills in the current account.
inline constexpr std::u16string_view kStoredCautionCaption =
    u"実行しようとしたプログラムのすべての機能を使う権限がない可能性があります。"
    u"このプログラムを別のユーザーとして実行することも、\r\n%s として実行を継続することもできます。";
inline constexpr std::u16string_view kStoredOpts0Caption = u"%s としてプログラムを実行する(&R)";

// The form in its stored state; every call is logged as "Operation Control[ value]".
class FakeControls : public FormControls {
public:
    std::map<Control, std::u16string> captions{
        {Control::LblCaution, std::u16string(kStoredCautionCaption)},
        {Control::Opts0, std::u16string(kStoredOpts0Caption)},
        {Control::Opts1, u"次のユーザーとしてプログラムを実行する(&F)"},
        {Control::Lbls0, u"ユーザー名(&U):"},
        {Control::Lbls1, u"パスワード(&P):"},
        {Control::Lbls2, u"ドメイン(&D):"},
        {Control::CmdOk, u"OK"},
        {Control::CmdCancel, u"キャンセル"},
        {Control::Frame1, u""},
    };
    std::map<Control, std::u16string> texts{{Control::Txts0, u""}, {Control::Txts1, u""}, {Control::Txts2, u""}};
    std::map<Control, bool> enabled{
        {Control::Lbls0, true}, {Control::Lbls1, true}, {Control::Lbls2, true},
        {Control::Txts0, true}, {Control::Txts1, true}, {Control::Txts2, true},
    };
    std::map<Control, std::uint32_t> backColors{
        {Control::Txts0, kColorWindowBackground},
        {Control::Txts1, kColorWindowBackground},
        {Control::Txts2, kColorWindowBackground},
    };
    std::map<Control, std::int32_t> selStarts;
    std::map<Control, std::int32_t> selLengths;
    std::map<Control, bool> optionValues{{Control::Opts0, false}, {Control::Opts1, true}};
    int unloadCount = 0;
    mutable std::vector<std::string> calls;

    // Selects one option button, as a click would; not logged.
    void Select(int index) {
        optionValues[Control::Opts0] = index == 0;
        optionValues[Control::Opts1] = index == 1;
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
        return SecretText(texts.at(box));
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
        Log("SetBackColor", box, color == kColorWindowBackground ? "window" : color == kColorButtonFace ? "face" : "other");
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

class FakePlatform : public Platform {
public:
    struct Message {
        std::u16string text;
        int style;
    };
    std::u16string commandLine;
    std::u16string executableName = u"QuenvixW";
    std::vector<Message> messages;

    std::u16string CommandLineText() const override { return commandLine; }
    std::u16string ExecutableName() const override { return executableName; }
    void ShowMessage(std::u16string_view text, int style) override { messages.push_back({std::u16string(text), style}); }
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

class FakeStarter : public ProcessStarter {
public:
    struct StartRecord {
        StartTarget target;
        std::u16string commandLine;
        ShowMode mode;
    };
    std::vector<StartRecord> starts;
    // When set, every start is recorded and then fails with this.
    std::optional<StartFailure> failure;

    void Start(StartTarget target, SecretText& commandLine, ShowMode mode) override {
        starts.push_back({target, std::u16string(commandLine.View()), mode});
        if (failure) throw *failure;
    }
};

// The dialog with all four fakes around it.
struct DialogHarness {
    FakeControls controls;
    FakePlatform platform;
    FakeAccount account;
    FakeStarter starter;
    FrmMain form{controls, platform, account, starter};

    // Loads the form from `commandLine`, then forgets what loading asked, so that a test
    // sees only what its own events do.
    void LoadWith(std::u16string_view commandLine) {
        platform.commandLine = commandLine;
        form.Load();
        controls.calls.clear();
        account.calls.clear();
        account.currentUserCalls = 0;
        account.defaultDomainCalls = 0;
    }
};

}  // namespace quenvix::test
