#include "quenvix/elevation_stage_run.h"

#include <variant>

#include "common/text.h"
#include "quenvix/elevation_stage.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_error_texts.h"
#include "quenvix/run_quenvix.h"

namespace quenvix {

std::uint32_t RunElevationStage(std::vector<SecretText>& arguments, ElevationStagePorts ports) {
    std::variant<ElevationStage, ElevationStageError> parsed = ParseElevationStage(arguments);
    for (SecretText& argument : arguments) argument.Wipe();
    if (const auto* error = std::get_if<ElevationStageError>(&parsed)) {
        ports.reporter.ReportError(ElevationStageUsageText(error->problem));
        return kExitUsageError;
    }
    ElevationStage& stage = std::get<ElevationStage>(parsed);
    if (!ports.finder.IsFile(stage.program)) {
        ports.reporter.ReportError(ElevationFailureText(stage.program, system_error::kFileNotFound,
                                                        ports.systemTexts.TextOf(system_error::kFileNotFound)));
        return kExitStartFailed;
    }
    std::variant<ProgramCommand, BatchRefusal> composed = ComposeProgramCommand(
        stage.program, stage.program, ports.finder.SystemFolder(), stage.arguments, CommandLineForm::ParametersOnly);
    if (const auto* refusal = std::get_if<BatchRefusal>(&composed)) {
        ports.reporter.ReportError(ElevationStageUsageText(BatchRefusalText(*refusal, stage.program)));
        return kExitUsageError;
    }
    ProgramCommand& launch = std::get<ProgramCommand>(composed);
    SystemResult<std::unique_ptr<StartedProgram>> started =
        ports.elevator.StartElevated({launch.application, launch.commandLine, stage.folder});
    launch.commandLine.Wipe();
    if (!started.IsDone()) {
        // A system text may hold an insert for the file ("%1 is not a valid ..."): the program.
        const std::uint32_t code = started.SystemCode();
        const std::u16string systemText =
            code == 0 ? std::u16string() : FillSystemTextInserts(ports.systemTexts.TextOf(code), stage.program);
        ports.reporter.ReportError(ElevationFailureText(stage.program, code, systemText));
        return kExitStartFailed;
    }
    if (!stage.wait) return kExitStarted;
    // Started, but the system handed over no process to wait for.
    const SystemResult<std::uint32_t> waited =
        started.Value() ? started.Value()->WaitForExit() : SystemFailure{system_error::kInvalidHandle};
    if (!waited.IsDone()) {
        ports.reporter.ReportError(
            WaitFailureText(stage.program, waited.SystemCode(), ports.systemTexts.TextOf(waited.SystemCode())));
        return kExitStartFailed;
    }
    return waited.Value();
}

}  // namespace quenvix
