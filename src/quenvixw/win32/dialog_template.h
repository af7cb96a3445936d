#pragma once
// An in-memory dialog template (DLGTEMPLATEEX) with every control and the form font
// (DS_SETFONT): the dialog manager makes the dialog, its font and all its controls from it
// in one call, as from a dialog resource, and the dialog (class #32770) handles Tab,
// access keys, Enter and Esc. Places and sizes are in dialog units of that font.
#include <string_view>
#include <vector>

#include "common/win32/windows_headers.h"

namespace quenvix {

struct DialogUnitsRect {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const DialogUnitsRect&, const DialogUnitsRect&) = default;
};

struct TemplateFont {
    WORD points;
    WORD weight;
    BYTE charset;
    std::wstring_view face;
};

class DialogTemplate {
public:
    // A dialog of `clientUnits` with no controls yet; DS_SETFONT is added to `style`.
    DialogTemplate(DWORD style, DWORD exStyle, SIZE clientUnits, std::wstring_view caption, const TemplateFont& font);

    // One control, in the order of the calls (which is the z-order and the tab order); the
    // dialog manager adds WS_CHILD, the caller WS_VISIBLE.
    void AddControl(int id, std::wstring_view windowClass, DWORD style, DWORD exStyle, const DialogUnitsRect& place,
                    std::wstring_view caption);

    const DLGTEMPLATE* Get() const noexcept { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Push32(DWORD value);
    void PushText(std::wstring_view text);
    void AlignToDword();

    // WORDs keep the template, which must be DWORD aligned, at the vector's own alignment.
    std::vector<WORD> words_;
    std::size_t controlCountAt_ = 0;
};

}  // namespace quenvix
