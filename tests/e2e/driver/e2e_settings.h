#pragma once
// What the test executables are told on their command line.
#include <string>

namespace quenvix::e2e {

struct E2eSettings {
    std::wstring quenvixW;  // --quenvixw=PATH: the QuenvixW.exe under test
    std::wstring recorder;  // --recorder=PATH: the recorder program, when the test needs it
    // --recorder-as-quenvix=PATH: the recorder with Quenvix's version record, which also
    // records its standard input
    std::wstring recorderAsQuenvix;
    std::wstring quenvix;     // --quenvix=PATH: the real Quenvix.exe, when the test needs it
    std::wstring plantedDll;  // --planted-dll=PATH: the marker DLL of DLL-planting tests
};

const E2eSettings& Settings();
// Reads the options that gtest left over; returns false and says why on a bad one.
bool ParseSettings(int argc, wchar_t** argv);
// The DPI of the Wine prefix that the test runs in, as the test registration chose it.
int ExpectedDpi();

}  // namespace quenvix::e2e
