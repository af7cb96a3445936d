#include "quenvix/win32/own_command_line_wipe.h"

#include <string>

#include "common/secret_buffer.h"
#include "common/win32/system_library.h"
#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

template <typename Char>
void WipeEach(int argc, Char** argv) noexcept {
    for (int i = 0; argv != nullptr && i < argc; ++i) {
        if (argv[i] != nullptr) WipeBytes(argv[i], std::char_traits<Char>::length(argv[i]) * sizeof(Char));
    }
}

// Everything after the program path becomes blanks: the path is read as Windows reads the
// first token (quotes only group), so the line still names the program.
template <typename Char>
void BlankArguments(Char* line) noexcept {
    if (line == nullptr) return;
    std::size_t i = 0;
    for (bool quoted = false; line[i] != Char{0}; ++i) {
        if (line[i] == Char{'"'}) {
            quoted = !quoted;
        } else if (!quoted && (line[i] == Char{' '} || line[i] == Char{'\t'})) {
            break;
        }
    }
    for (; line[i] != Char{0}; ++i) static_cast<volatile Char&>(line[i]) = Char{' '};
}

// The address of a C runtime's variable `name`: msvcrt.dll exports the variable itself,
// ucrtbase.dll only a function that returns its address (`accessor`).
template <typename T>
T* RuntimeVariable(HMODULE runtime, const char* name, const char* accessor) noexcept {
    if (FARPROC variable = GetProcAddress(runtime, name)) return reinterpret_cast<T*>(variable);
    const auto address = LibraryFunction<T* (*)()>(runtime, accessor);
    return address != nullptr ? address() : nullptr;
}

// A C runtime's copies: ours (msvcrt.dll) and any other that a system DLL loaded (Wine's
// sechost.dll loads ucrtbase.dll, which builds its own when it loads).
void WipeRuntimeCopies(const wchar_t* fileName) noexcept {
    const HMODULE runtime = GetModuleHandleW(fileName);
    if (runtime == nullptr) return;
    const int* argc = RuntimeVariable<int>(runtime, "__argc", "__p___argc");
    if (argc != nullptr) {
        if (char** const* argv = RuntimeVariable<char**>(runtime, "__argv", "__p___argv")) WipeEach(*argc, *argv);
        if (wchar_t** const* argv = RuntimeVariable<wchar_t**>(runtime, "__wargv", "__p___wargv"))
            WipeEach(*argc, *argv);
    }
    if (char* const* line = RuntimeVariable<char*>(runtime, "_acmdln", "__p__acmdln")) BlankArguments(*line);
    if (wchar_t* const* line = RuntimeVariable<wchar_t*>(runtime, "_wcmdln", "__p__wcmdln")) BlankArguments(*line);
}

}  // namespace

void WipeOwnCommandLines(int argc, wchar_t** argv) noexcept {
    WipeEach(argc, argv);
    WipeRuntimeCopies(L"msvcrt.dll");
    WipeRuntimeCopies(L"ucrtbase.dll");
    BlankArguments(GetCommandLineA());
    BlankArguments(GetCommandLineW());
}

}  // namespace quenvix
