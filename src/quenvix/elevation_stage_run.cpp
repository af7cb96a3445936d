#include "quenvix/elevation_stage_run.h"

#include <variant>

#include "common/text.h"
#include "quenvix/elevated_launch.h"
#include "quenvix/elevation_stage.h"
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
    if (!ports.elevator.IsExistingFile(stage.program)) {
        ports.reporter.ReportError(ElevationFailureText(stage.program, system_error::kFileNotFound,
                                                        ports.systemTexts.TextOf(system_error::kFileNotFound)));
        return kExitStartFailed;
    }
    std::variant<ElevatedLaunch, BatchRefusal> composed =
        ComposeElevatedLaunch(stage.program, ports.finder.SystemFolder(), stage.arguments);
    if (const auto* refusal = std::get_if<BatchRefusal>(&composed)) {
        ports.reporter.ReportError(ElevationStageUsageText(BatchRefusalText(*refusal, stage.program)));
        return kExitUsageError;
    }
    ElevatedLaunch& launch = std::get<ElevatedLaunch>(composed);
    ElevationResult started = ports.elevator.StartElevated({launch.file, launch.parameters, stage.folder});
    launch.parameters.Wipe();
    if (!started.started) {
        // A system text may hold an insert for the file ("%1 is not a valid ..."): the program.
        const std::u16string systemText =
            started.systemCode == 0
                ? std::u16string()
                : FillSystemTextInserts(ports.systemTexts.TextOf(started.systemCode), stage.program);
        ports.reporter.ReportError(ElevationFailureText(stage.program, started.systemCode, systemText));
        return kExitStartFailed;
    }
    if (!stage.wait) return kExitStarted;
    // Started, but the system handed over no process to wait for.
    const WaitResult waited =
        started.program ? started.program->WaitForExit() : WaitResult{false, 0, system_error::kInvalidHandle};
    if (!waited.ended) {
        ports.reporter.ReportError(
            WaitFailureText(stage.program, waited.systemCode, ports.systemTexts.TextOf(waited.systemCode)));
        return kExitStartFailed;
    }
    return waited.exitCode;
}

}  // namespace quenvix
