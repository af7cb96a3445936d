#include "quenvix/password_prompt.h"

namespace quenvix {
namespace {

class HiddenInput {
public:
    explicit HiddenInput(PasswordConsole& console) : console_(console) {}
    HiddenInput(const HiddenInput&) = delete;
    HiddenInput& operator=(const HiddenInput&) = delete;
    ~HiddenInput() { console_.RestoreInput(); }

private:
    PasswordConsole& console_;
};

}  // namespace

PromptResult PromptForPassword(PasswordConsole& console) {
    PromptResult result;
    console.Write(kPasswordPrompt);
    {
        const HiddenInput restore(console);
        // A password is never read with echo on.
        if (!console.HideInput()) {
            result.outcome = PromptOutcome::EchoNotHidden;
        } else {
            switch (console.ReadLine(result.password)) {
            case LineResult::Read:
                result.outcome = PromptOutcome::Entered;
                break;
            case LineResult::Cancelled:
                result.outcome = PromptOutcome::Cancelled;
                break;
            case LineResult::Ended:
            case LineResult::Failed:
                result.outcome = PromptOutcome::Failed;
                break;
            }
        }
    }
    // The Enter that ended the line was not echoed either.
    console.Write(u"\r\n");
    if (result.outcome != PromptOutcome::Entered) result.password.Wipe();
    return result;
}

}  // namespace quenvix
