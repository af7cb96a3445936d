#pragma once
// What the run-as dialog's logic needs of the system, as small interfaces: its controls,
// the program that hosts it, the account queries, the process start, the system's texts
// for error codes and the file system a program search looks at. The Win32 adapters are in
// quenvixw/win32/; the tests' fakes record what they are handed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/program_search.h"
#include "common/quenvix_report.h"
#include "common/secret_buffer.h"
#include "common/system_error_texts.h"
#include "common/system_result.h"
#include "quenvixw/controls.h"

namespace quenvix {

// --- Controls: the form's own words, mapped onto real Win32 controls by the adapter and
// onto plain fields by the tests' fake. A control of the wrong kind for a call (a label
// for a box's call) is a programming error: std::invalid_argument.

// How a text box looks: normal while its value applies, greyed while the current account
// is chosen and the credentials do not.
enum class BoxLook { Normal, Greyed };

class FormControls {
public:
    virtual ~FormControls() = default;
    // The text a label or an option button shows.
    virtual std::u16string LabelText(Control control) const = 0;
    virtual void SetLabelText(Control control, std::u16string_view text) = 0;
    // Text of a text box; a SecretText because the password box is one of them.
    virtual SecretText Text(Control box) const = 0;
    virtual void SetText(Control box, std::u16string_view text) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetBoxLook(Control box, BoxLook look) = 0;
    // Selects the box's whole text, so that typing replaces it.
    virtual void SelectAll(Control box) = 0;
    // True while the option button is the chosen one.
    virtual bool IsChosen(Control option) const = 0;
    // Moves the keyboard focus to the control, as the dialog's own navigation would.
    virtual void SetFocus(Control control) = 0;
    // Wipes the password box's text from the control's memory and leaves it empty.
    virtual void EmptyPasswordBox() = 0;
    // While a start is under way: the whole dialog disabled, still painted, with the wait
    // cursor over it.
    virtual void SetBusy(bool busy) = 0;
    // Closes and destroys the form; the program ends when the running handler returns.
    virtual void Close() = 0;
};

// --- The host: what the form needs of the program that hosts it, besides its controls.

// Message box styles: the OK button alone, with the error icon, the warning icon or the
// information icon. The values are the system's own, so a host passes them on unchanged.
enum class MessageStyle : unsigned { Error = 16, Warning = 48, Information = 64 };

class FormHost {
public:
    virtual ~FormHost() = default;
    // The process's command line without the program's own path, as typed.
    virtual std::u16string CommandLineText() const = 0;
    // The running executable's file name without directory and extension.
    virtual std::u16string ExecutableName() const = 0;
    // A modal message box titled with the application title, QuenvixW.
    virtual void ShowMessage(std::u16string_view text, MessageStyle style) = 0;
};

// --- The account environment. Every failure is the empty text; nothing is cached, so
// each call asks anew.

class AccountQueries {
public:
    virtual ~AccountQueries() = default;
    virtual std::u16string CurrentUserName() = 0;
    virtual std::u16string DefaultLogonDomain() = 0;
};

// --- Starting one process from a command line, the one thing the launch action does to
// the outside world.

enum class ShowMode : int { Hidden = 0, Normal = 1 };

// The program named by the request, or Quenvix.
enum class StartTarget { Program, Quenvix };

// A Quenvix.exe where the dialog looks for it, and whether it is this project's own (by
// its version record), which takes the password on standard input and reports back.
struct QuenvixFile {
    std::u16string path;  // full path
    bool ours = false;
};

// One process start, as the launch decision has it.
struct ProcessStart {
    StartTarget target = StartTarget::Program;
    // The full path of the file to start; empty when the command line's first token names
    // it with its folder, as the process start then reads it.
    std::u16string_view application;
    ShowMode mode = ShowMode::Normal;
    const SecretBytes* input = nullptr;  // written to the process's standard input when given
    // Hand the process a pipe for its report ("/report <handle>" inserted after the command
    // line's first word), to be read by AwaitReport.
    bool report = false;
};

// What came back from a start with `report`: Quenvix's record, or when it wrote none, how
// it ended.
struct QuenvixRun {
    std::optional<QuenvixReport> report;
    std::optional<std::uint32_t> exitCode;  // without a report; none when it could not be learnt
};

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Where the dialog finds Quenvix.exe (beside itself, then the system folders and PATH);
    // none when it is nowhere. Looked up once per dialog, by the launch decision.
    virtual std::optional<QuenvixFile> FindQuenvix() = 0;
    // Starts `commandLine` and returns at once. The command line may hold a password: the
    // starter keeps no copy of it. With `input`, that is the one handle the process
    // inherits besides the report pipe.
    virtual SystemResult<> Start(const ProcessStart& start, SecretText& commandLine) = 0;
    // After a start with `report`: waits, the dialog's messages still handled, until the
    // report has come or the process has ended.
    virtual QuenvixRun AwaitReport() = 0;
};

struct RunAsFormPorts {
    FormControls& controls;
    FormHost& host;
    AccountQueries& account;
    ProcessStarter& starter;
    SystemErrorTexts& systemTexts;
    const SearchFileSystem& files;  // where the launch decision looks for the program
};

}  // namespace quenvix
