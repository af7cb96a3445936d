#include "dll_planting/planted_dll_folder.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/win32/windows_headers.h"
#include "driver/text_for_messages.h"

namespace quenvix::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::wstring_view kMarkerSuffix = L".ran";

std::wstring EnvironmentValue(const wchar_t* name) {
    std::wstring value(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> parts;
    while (!text.empty()) {
        const auto end = text.find(separator);
        if (const auto part = text.substr(0, end); !part.empty()) parts.emplace_back(part);
        text = end == std::wstring_view::npos ? std::wstring_view{} : text.substr(end + 1);
    }
    return parts;
}

fs::path UniqueRoot() {
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    return fs::path(temp) /
           (L"quenvix-planted-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++));
}

void Copy(const std::wstring& from, const fs::path& to) {
    if (from.empty()) throw std::runtime_error("missing file to copy to " + Narrow(to.wstring()));
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

std::wstring LoaderOf(const fs::path& marker) {
    std::ifstream in(marker, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    std::wstring program(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(program.data(), bytes.data(), program.size() * sizeof(wchar_t));
    return program;
}

}  // namespace

std::vector<std::wstring> NativeFirstDllNames() {
    std::vector<std::wstring> names;
    for (const std::wstring& group : Split(EnvironmentValue(L"QUENVIX_WINE_DLL_OVERRIDES"), L';')) {
        const auto equals = group.find(L'=');
        if (equals == std::wstring::npos || group.compare(equals + 1, 1, L"n") != 0) continue;
        for (std::wstring& name : Split(std::wstring_view(group).substr(0, equals), L','))
            names.push_back(std::move(name));
    }
    return names;
}

PlantedDllFolder::PlantedDllFolder(const std::wstring& executable, const std::wstring& fileName,
                                   const std::wstring& plantedDll, const std::vector<std::wstring>& dllNames)
    : root_(UniqueRoot()), fileName_(fileName) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    Copy(executable, root_ / fileName);
    for (const std::wstring& name : dllNames) Copy(plantedDll, root_ / (name + L".dll"));
}

PlantedDllFolder::~PlantedDllFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::wstring PlantedDllFolder::PathOf(const std::wstring& fileName) const { return (root_ / fileName).wstring(); }

void PlantedDllFolder::Install(const std::wstring& from, const std::wstring& fileName) const {
    Copy(from, root_ / fileName);
}

StartOptions PlantedDllFolder::ExecutableWith(std::wstring arguments) const {
    StartOptions options;
    options.executable = PathOf(fileName_);
    options.arguments = std::move(arguments);
    options.currentDirectory = root_.wstring();
    return options;
}

std::vector<std::string> PlantedDllFolder::LoadedDlls() const {
    std::vector<std::string> loaded;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.size() <= kMarkerSuffix.size() || !name.ends_with(kMarkerSuffix)) continue;
        loaded.push_back(Narrow(name.substr(0, name.size() - kMarkerSuffix.size())) + " (loaded by " +
                         Narrow(LoaderOf(entry.path())) + ")");
    }
    return loaded;
}

}  // namespace quenvix::e2e
