#include "dialog_template.h"

#include <cstring>

namespace quenvix::bench {

namespace {

void AppendText(std::vector<WORD>& words, const wchar_t* text) {
    for (; *text != L'\0'; ++text) words.push_back(static_cast<WORD>(*text));
    words.push_back(0);
}

// Items start on a DWORD boundary.
void AlignToDword(std::vector<WORD>& words) {
    if (words.size() % 2 != 0) words.push_back(0);
}

void AppendStruct(std::vector<WORD>& words, const void* data, std::size_t bytes) {
    const std::size_t offset = words.size();
    words.resize(offset + bytes / sizeof(WORD));
    std::memcpy(words.data() + offset, data, bytes);
}

}  // namespace

std::vector<WORD> EmptyDialogTemplate(const wchar_t* caption) {
    std::vector<WORD> words;
    DLGTEMPLATE dialog{};
    dialog.style = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.cdit = 1;
    dialog.cx = 200;
    dialog.cy = 100;
    AppendStruct(words, &dialog, sizeof dialog);
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    AppendText(words, caption);
    words.push_back(9);  // point size
    AppendText(words, L"MS UI Gothic");

    AlignToDword(words);
    DLGITEMTEMPLATE button{};
    button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    button.id = IDCANCEL;
    button.cx = 50;
    button.cy = 14;
    AppendStruct(words, &button, sizeof button);
    words.push_back(0xFFFF);  // a predefined class follows as an atom
    words.push_back(0x0080);  // button
    AppendText(words, L"\u30ad\u30e3\u30f3\u30bb\u30eb");
    words.push_back(0);  // no creation data
    return words;
}

}  // namespace quenvix::bench
