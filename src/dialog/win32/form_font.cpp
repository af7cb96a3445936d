#include "dialog/win32/form_font.h"

#include "common/win32/win32_error.h"
#include "dialog/win32/form_design.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi) {
    // A negative height asks for the character height, which is what a point size means.
    const int height = -MulDiv(kFontPoints, static_cast<int>(dpi), 72);
    UniqueFont font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontFace));
    if (!font) ThrowLastError("CreateFontW");
    return font;
}

}  // namespace quenvix
