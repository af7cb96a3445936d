#include "quenvix/elevation_stage.h"

#include <array>
#include <cstddef>

#include "cmdline/windows_quoting.h"
#include "common/text.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_error_texts.h"

namespace quenvix {
namespace {

constexpr std::u16string_view kWait = u"/wait";
constexpr std::u16string_view kNoWait = u"/nowait";
constexpr std::u16string_view kFullPathAdvice =
    u"ドライブ文字で始まるフルパス (C:\\…) か UNC パス (\\\\サーバー\\共有\\…) で指定してください。";

// What Windows starts as a program by itself, or, for batch files, through cmd.exe.
constexpr std::array<std::u16string_view, 4> kProgramExtensions = {u".exe", u".com", u".bat", u".cmd"};

bool IsAsciiLetter(char16_t c) noexcept { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// No control character and nothing that no file or folder name holds. A colon after the
// drive letter would name a stream; a slash is never left in a full path by Windows.
bool HoldsOnlyNameCharacters(std::u16string_view names) noexcept {
    for (const char16_t c : names) {
        if (c < 0x20 || std::u16string_view(u"\"<>|*?:/").find(c) != std::u16string_view::npos) return false;
    }
    return true;
}

// "C:\..." or "\\server\share...": never relative to a current folder or drive, never a
// device path (\\?\, \\.\).
bool IsFullPath(std::u16string_view path) noexcept {
    if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == u':' && path[2] == u'\\')
        return HoldsOnlyNameCharacters(path.substr(3));
    if (!path.starts_with(u"\\\\")) return false;
    const std::u16string_view rest = path.substr(2);
    const std::size_t slash = rest.find(u'\\');
    if (slash == 0 || slash == std::u16string_view::npos || slash + 1 == rest.size() || rest[slash + 1] == u'\\')
        return false;
    if (rest.substr(0, slash) == u".") return false;
    return HoldsOnlyNameCharacters(rest.substr(0, slash)) && HoldsOnlyNameCharacters(rest.substr(slash + 1));
}

bool HasProgramExtension(std::u16string_view path) noexcept {
    const std::u16string_view fileName = path.substr(path.find_last_of(u'\\') + 1);
    const std::size_t dot = fileName.find_last_of(u'.');
    if (dot == std::u16string_view::npos) return false;
    const std::u16string_view extension = fileName.substr(dot);
    for (const std::u16string_view known : kProgramExtensions) {
        if (extension.size() != known.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < known.size() && same; ++i) same = LowerCaseAscii(extension[i]) == known[i];
        if (same) return true;
    }
    return false;
}

}  // namespace

std::optional<std::u16string> ElevationProblem(std::u16string_view program, std::u16string_view folder,
                                               const std::vector<SecretText>& arguments) {
    std::u16string problem;
    if (!IsFullPath(program) || program.ends_with(u'\\')) {
        problem.append(u"プログラム").append(CornerQuoted(program)).append(u"は /elevate では起動できません。");
        problem.append(kFullPathAdvice);
    } else if (!HasProgramExtension(program)) {
        problem.append(u"プログラム").append(CornerQuoted(program)).append(u"は /elevate では起動できません。");
        problem.append(u"/elevate で起動できるのは .exe、.com、.bat、.cmd のファイルだけです。");
    } else if (!IsFullPath(folder)) {
        problem.append(u"作業フォルダー").append(CornerQuoted(folder)).append(u"は /elevate では使用できません。");
        problem.append(kFullPathAdvice);
    } else if (const std::optional<BatchRefusal> refusal = ProgramCommandRefusal(program, arguments)) {
        problem = BatchRefusalText(*refusal, program);
    } else {
        return std::nullopt;
    }
    return problem;
}

SecretText ComposeElevationStageCommandLine(std::u16string_view quenvix, const ElevationStage& stage) {
    SecretText line;
    AppendArgument(line, quenvix);
    line.Append(u' ').Append(kElevationStageSwitch);
    line.Append(u' ').Append(stage.wait ? kWait : kNoWait);
    line.Append(u' ');
    AppendExactArgument(line, stage.program);
    line.Append(u' ');
    AppendExactArgument(line, stage.folder);
    for (const SecretText& argument : stage.arguments) {
        line.Append(u' ');
        AppendExactArgument(line, argument.View());
    }
    return line;
}

bool IsElevationStage(const std::vector<SecretText>& arguments) noexcept {
    return arguments.size() >= 2 && arguments[1].View() == kElevationStageSwitch;
}

std::variant<ElevationStage, ElevationStageError> ParseElevationStage(const std::vector<SecretText>& arguments) {
    // The tool's name, the switch, the mode, the program and the folder.
    constexpr std::size_t kFields = 5;
    if (!IsElevationStage(arguments) || arguments.size() < kFields)
        return ElevationStageError{u"プログラムと作業フォルダーの指定がありません。"};
    ElevationStage stage;
    const std::u16string_view mode = arguments[2].View();
    if (mode != kWait && mode != kNoWait)
        return ElevationStageError{u"終了を待つかどうかの指定 (/wait または /nowait) がありません。"};
    stage.wait = mode == kWait;
    stage.program = arguments[3].View();
    stage.folder = arguments[4].View();
    stage.arguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(kFields), arguments.end());
    if (std::optional<std::u16string> problem = ElevationProblem(stage.program, stage.folder, stage.arguments))
        return ElevationStageError{std::move(*problem)};
    return stage;
}

}  // namespace quenvix
