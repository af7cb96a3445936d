#pragma once
// Whether a control's text fits it, measured in this process with the font the dialog asks
// for (the prefix substitutes it the same way for every process) at the test's DPI.
#include <string>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

// The size a control's text needs: statics wrapped at their width as they draw it, radio
// buttons with their glyph before the text, push buttons and edits with their edges.
struct TextRoom {
    int width;
    int height;
};

class TextMeasure {
public:
    explicit TextMeasure(int dpi);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // `windowClass` is "STATIC", "BUTTON" or "EDIT"; `style` the control's window style.
    TextRoom Needed(const std::wstring& windowClass, DWORD style, const std::wstring& text, int width) const;
    int LineHeight() const noexcept { return lineHeight_; }

private:
    int dpi_;
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
    int lineHeight_ = 0;
};

}  // namespace quenvix::e2e
