#pragma once
// The records the test recorder appends, one per start, and their parser. ASCII lines;
// every text is written as hexadecimal UTF-16 units, so spaces, quotes and line breaks in
// it cannot be mistaken for structure:
//   record
//   module <hex>          the recorder's own executable
//   command-line <hex>    GetCommandLineW
//   argument <hex>        one line per argv element, argv[0] first
//   show <0|1> <n>        STARTF_USESHOWWINDOW set, and wShowWindow
//   input <hex>           standard input's bytes, two digits each (the variant that reads it)
//   outputs <0|1> <0|1>   whether standard output and standard error are usable (same)
//   probe <0|1>           whether the handle QUENVIX_RECORD_PROBE_HANDLE names is open here
//   end
// A record without its "end" line is still being written and is left out.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenvix::recorder {

struct Record {
    std::u16string module;
    std::u16string commandLine;
    std::vector<std::u16string> arguments;
    bool usesShowWindow = false;
    int showWindow = -1;
    std::optional<std::string> input;
    std::optional<std::pair<bool, bool>> outputs;
    std::optional<bool> probeOpen;
};

inline std::string EncodeUnits(std::u16string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(text.size() * 4);
    for (const char16_t unit : text)
        for (int shift = 12; shift >= 0; shift -= 4) hex.push_back(kDigits[(unit >> shift) & 0xF]);
    return hex;
}

inline std::optional<std::u16string> DecodeUnits(std::string_view hex) {
    if (hex.size() % 4 != 0) return std::nullopt;
    std::u16string text;
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 4, value, 16);
        if (error != std::errc{} || end != hex.data() + i + 4) return std::nullopt;
        text.push_back(static_cast<char16_t>(value));
    }
    return text;
}

inline std::string EncodeBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex.push_back(kDigits[value >> 4]);
        hex.push_back(kDigits[value & 0xF]);
    }
    return hex;
}

inline std::optional<std::string> DecodeBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc{} || end != hex.data() + i + 2) return std::nullopt;
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

inline std::string EncodeRecord(const Record& record) {
    std::string text =
        "record\nmodule " + EncodeUnits(record.module) + "\ncommand-line " + EncodeUnits(record.commandLine) + "\n";
    for (const auto& argument : record.arguments) text += "argument " + EncodeUnits(argument) + "\n";
    text += "show " + std::string(record.usesShowWindow ? "1" : "0") + " " + std::to_string(record.showWindow) + "\n";
    if (record.input) text += "input " + EncodeBytes(*record.input) + "\n";
    if (record.outputs)
        text += std::string("outputs ") + (record.outputs->first ? "1" : "0") + " " +
                (record.outputs->second ? "1" : "0") + "\n";
    if (record.probeOpen) text += std::string("probe ") + (*record.probeOpen ? "1" : "0") + "\n";
    return text + "end\n";
}

// The complete records of `text`, in order; malformed lines make a record incomplete.
inline std::vector<Record> ParseRecords(std::string_view text) {
    std::vector<Record> records;
    std::optional<Record> current;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        text = lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
        if (lineEnd == std::string_view::npos) break;  // a line still being written
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        if (key == "record") {
            current = Record{};
            continue;
        }
        if (!current) continue;
        if (key == "end") {
            records.push_back(std::move(*current));
            current.reset();
        } else if (key == "show") {
            int flag = 0;
            int mode = 0;
            std::istringstream fields{std::string(value)};
            if (fields >> flag >> mode) {
                current->usesShowWindow = flag != 0;
                current->showWindow = mode;
            } else {
                current.reset();
            }
        } else if (key == "input") {
            if (auto bytes = DecodeBytes(value)) {
                current->input = std::move(*bytes);
            } else {
                current.reset();
            }
        } else if (key == "outputs") {
            current->outputs = std::pair<bool, bool>{value.starts_with("1"), value.ends_with("1")};
        } else if (key == "probe") {
            current->probeOpen = value == "1";
        } else if (auto decoded = DecodeUnits(value)) {
            if (key == "module")
                current->module = std::move(*decoded);
            else if (key == "command-line")
                current->commandLine = std::move(*decoded);
            else if (key == "argument")
                current->arguments.push_back(std::move(*decoded));
            else
                current.reset();
        } else {
            current.reset();
        }
    }
    return records;
}

// The complete records in `file`; none when it does not exist (yet).
inline std::vector<Record> ReadRecords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return ParseRecords(content.str());
}

}  // namespace quenvix::recorder
