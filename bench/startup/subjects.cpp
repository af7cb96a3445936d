#include "subjects.h"

#include "common/win32/module_file_name.h"
#include "common/win32/windows_headers.h"

namespace quenvix::bench {

namespace {

std::wstring OwnDirectory() {
    const std::wstring path = ModuleFileName();
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

Subject Make(std::string name, const std::wstring& directory, const wchar_t* file, std::wstring caption) {
    std::wstring path = directory + file;
    std::wstring commandLine = L"\"" + path + L"\" /user bob /domain LAB notepad";
    return {std::move(name), std::move(path), std::move(commandLine), std::move(caption)};
}

}  // namespace

std::vector<Subject> Subjects() {
    const std::wstring directory = OwnDirectory();
    return {
        Make("QuenvixW", directory, L"QuenvixW.exe",
             L"\u5225\u306e\u30e6\u30fc\u30b6\u30fc\u3068\u3057\u3066\u5b9f\u884c"),
        Make("plain_dialog", directory, L"quenvix_reference_resource_dialog.exe", L"Plain dialog"),
        Make("empty_dialog", directory, L"quenvix_reference_dialog.exe", L"Empty dialog"),
        Make("credential_prompt", directory, L"quenvix_reference_credui.exe", L"Credential prompt"),
    };
}

}  // namespace quenvix::bench
