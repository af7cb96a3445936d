#include "quenvix/run_quenvix.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "common/program_search.h"
#include "common/text.h"
#include "quenvix/elevation_stage.h"
#include "quenvix/elevation_stage_run.h"
#include "quenvix/input_password.h"
#include "quenvix/password_prompt.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_error_texts.h"
#include "quenvix/quenvix_help.h"
#include "quenvix/quenvix_request.h"

namespace quenvix {
namespace {

std::uint32_t LogonFlagsOf(const QuenvixRequest& request) noexcept {
    if (request.networkOnly) return kLogonNetworkCredentialsOnly;
    return request.noProfile ? kLogonWithoutProfile : kLogonWithProfile;
}

// The account as the user wrote it, for messages.
std::u16string AccountOf(const QuenvixRequest& request) {
    return request.domain ? *request.domain + u"\\" + request.user : request.user;
}

class Run {
public:
    Run(QuenvixRequest& request, QuenvixPorts ports) : request_(request), ports_(ports) {}

    std::uint32_t Perform() {
        const std::optional<std::u16string> resolved = ResolveProgram();
        if (!resolved) return exitCode_;
        const std::u16string folder =
            request_.workingFolder ? ports_.finder.FullPath(*request_.workingFolder) : ports_.finder.CurrentFolder();
        // With /elevate the user's program is Quenvix once more, which asks for elevation
        // as that user: it gets the resolved program, the folder and the arguments, never
        // the password.
        std::u16string application;
        if (request_.elevate) {
            if (const std::optional<std::u16string> problem =
                    ElevationProblem(*resolved, folder, request_.programArguments))
                return Fail(UsageErrorText(*problem), kExitUsageError);
            application = ports_.finder.OwnExecutable();
            commandLine_ = ComposeElevationStageCommandLine(
                application, {*resolved, folder, request_.wait, std::move(request_.programArguments)});
        } else {
            auto composed = ComposeProgramCommand(request_.program, *resolved, ports_.finder.SystemFolder(),
                                                  request_.programArguments, CommandLineForm::WithProgramName);
            if (const auto* refusal = std::get_if<BatchRefusal>(&composed))
                return Fail(BatchRefusalText(*refusal, *resolved), kExitUsageError);
            application = std::move(std::get<ProgramCommand>(composed).application);
            commandLine_ = std::move(std::get<ProgramCommand>(composed).commandLine);
        }
        if (commandLine_.Size() > kMaxLogonCommandLine) return Fail(CommandLineTooLongText(commandLine_.Size()));
        if (!ObtainPassword()) return kExitStartFailed;

        const std::u16string account = AccountOf(request_);
        const LogonStart start{request_.user,
                               request_.domain ? std::optional<std::u16string_view>(*request_.domain) : std::nullopt,
                               password_,
                               LogonFlagsOf(request_),
                               application,
                               folder,
                               request_.currentEnvironment ? EnvironmentSource::Current : EnvironmentSource::User,
                               request_.elevate};
        SystemResult<std::unique_ptr<StartedProgram>> started = ports_.starter.Start(start, commandLine_);
        WipeSecrets();
        if (!started.IsDone()) {
            // A system text may hold an insert for the file ("%1 is not a valid ..."): what was started.
            const std::u16string_view file = request_.elevate ? std::u16string_view(application) : request_.program;
            const std::uint32_t code = started.SystemCode();
            const std::u16string systemText =
                code == 0 ? std::u16string() : FillSystemTextInserts(ports_.systemTexts.TextOf(code), file);
            std::optional<std::u16string> text;
            if (request_.elevate) text = QuenvixNotReachableText(account, application, code, systemText);
            if (!text) text = LogonStartFailureText({account, request_.program, folder}, code, systemText);
            return Fail(*text, kExitStartFailed, code);
        }
        ports_.reporter.ReportStarted();
        if (!request_.wait) return kExitStarted;
        const SystemResult<std::uint32_t> waited = started.Value()->WaitForExit();
        if (!waited.IsDone())
            return Fail(
                WaitFailureText(request_.program, waited.SystemCode(), ports_.systemTexts.TextOf(waited.SystemCode())));
        return waited.Value();
    }

private:
    // A program with a folder is used as given; a bare name is searched for where another
    // account's program cannot have been planted. Either is made full and normal (no
    // trailing dots or blanks), so that the batch-file test sees the name that starts.
    std::optional<std::u16string> ResolveProgram() {
        std::optional<std::u16string> path;
        if (NamesFolder(request_.program)) {
            path = request_.program;
        } else {
            const std::u16string fileName = WithDefaultExtension(request_.program);
            path = ports_.finder.FindOnSearchPath(fileName);
            if (!path) {
                Fail(ProgramNotFoundText(fileName, ports_.systemTexts.TextOf(system_error::kFileNotFound)),
                     kExitStartFailed, system_error::kFileNotFound);
                return std::nullopt;
            }
        }
        std::u16string full = ports_.finder.FullPath(*path);
        if (NamesStream(full)) {
            Fail(StreamProgramText(request_.program), kExitUsageError);
            return std::nullopt;
        }
        return full;
    }

    // The command line's password; else standard input's on /passwordstdin; else one
    // typed at the console; else the empty one.
    bool ObtainPassword() {
        if (request_.password) {
            password_ = std::move(*request_.password);
            request_.password.reset();
            return true;
        }
        if (request_.passwordFromInput) {
            InputPasswordResult read = ReadPasswordFromInput(ports_.input);
            if (read.outcome != InputPasswordOutcome::Read) {
                Fail(InputPasswordFailureText(read.outcome));
                return false;
            }
            password_ = std::move(read.password);
            return true;
        }
        if (!ports_.console.CanPrompt()) return true;
        PromptResult prompted = PromptForPassword(ports_.console);
        if (prompted.outcome != PromptOutcome::Entered) {
            Fail(PromptFailureText(prompted.outcome));
            return false;
        }
        password_ = std::move(prompted.password);
        return true;
    }

    // A failure is reported only once the secrets are gone: started hidden, the report is
    // a message box that may wait for the user indefinitely.
    std::uint32_t Fail(std::u16string_view text, std::uint32_t exitCode = kExitStartFailed,
                       std::uint32_t systemCode = 0) {
        WipeSecrets();
        ports_.reporter.ReportFailure(text, systemCode);
        exitCode_ = exitCode;
        return exitCode;
    }

    void WipeSecrets() noexcept {
        if (request_.password) request_.password->Wipe();
        password_.Wipe();
        commandLine_.Wipe();
    }

    QuenvixRequest& request_;
    QuenvixPorts ports_;
    SecretText password_;
    SecretText commandLine_;
    std::uint32_t exitCode_ = kExitStartFailed;  // of the last failure
};

QuenvixPorts WithReporter(const QuenvixPorts& ports, Reporter& reporter) {
    return {ports.starter, ports.finder,      ports.console,  ports.input,
            reporter,      ports.systemTexts, ports.elevator, ports.reportPipes};
}

std::uint32_t RunWithReporter(std::vector<SecretText>& arguments, QuenvixPorts ports) {
    QuenvixCommand command = ParseQuenvixArguments(arguments);
    for (SecretText& argument : arguments) argument.Wipe();

    if (std::holds_alternative<HelpRequest>(command)) {
        ports.reporter.ShowHelp(QuenvixHelpText(ports.reporter.PreferredHelpLayout()));
        return kExitStarted;
    }
    if (const auto* error = std::get_if<UsageError>(&command)) {
        ports.reporter.ReportError(UsageErrorText(error->problem));
        return kExitUsageError;
    }
    return Run(std::get<QuenvixRequest>(command), ports).Perform();
}

}  // namespace

std::uint32_t RunQuenvix(std::vector<SecretText>& arguments, QuenvixPorts ports) {
    if (IsElevationStage(arguments))
        return RunElevationStage(arguments, {ports.elevator, ports.finder, ports.reporter, ports.systemTexts});
    // With the dialog's report pipe, every outcome goes there and no box is shown.
    std::unique_ptr<Reporter> pipe;
    if (const std::optional<std::uint32_t> handle = ReportPipeOf(arguments)) pipe = ports.reportPipes.Open(*handle);
    if (pipe) return RunWithReporter(arguments, WithReporter(ports, *pipe));
    return RunWithReporter(arguments, ports);
}

}  // namespace quenvix
