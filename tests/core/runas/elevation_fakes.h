#pragma once
// A fake of the elevated start: records every start it is handed and answers what the test
// put into its fields.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runas/elevation_port.h"

namespace quenvix::runas_test {

struct RecordedElevation {
    std::u16string file;
    std::u16string parameters;
    std::u16string folder;
};

class FakeElevator : public Elevator {
public:
    std::set<std::u16string> missingFiles;
    bool succeeds = true;
    std::uint32_t failureCode = 0;  // when it does not
    bool handsOverProcess = true;
    std::uint32_t exitCode = 0;
    std::vector<RecordedElevation> starts;
    int waits = 0;

    bool IsExistingFile(std::u16string_view path) override { return missingFiles.count(std::u16string(path)) == 0; }

    ElevationResult StartElevated(const ElevatedStart& start) override {
        starts.push_back(
            {std::u16string(start.file), std::u16string(start.parameters.View()), std::u16string(start.folder)});
        ElevationResult result;
        if (!succeeds) {
            result.systemCode = failureCode;
            return result;
        }
        result.started = true;
        if (handsOverProcess) result.program = std::make_unique<Program>(*this);
        return result;
    }

private:
    class Program : public StartedProgram {
    public:
        explicit Program(FakeElevator& elevator) : elevator_(elevator) {}
        WaitResult WaitForExit() override {
            ++elevator_.waits;
            return {true, elevator_.exitCode, 0};
        }

    private:
        FakeElevator& elevator_;
    };
};

}  // namespace quenvix::runas_test
