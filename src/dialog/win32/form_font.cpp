#include "dialog/win32/form_font.h"

#include <string_view>

#include "common/win32/win32_error.h"
#include "dialog/win32/form_design.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi) {
    // A negative height asks for the character height, which is what a point size means.
    const int height = -MulDiv(kFontPoints, static_cast<int>(dpi), 72);
    UniqueFont font(CreateFontW(height, 0, 0, 0, kFontWeight, FALSE, FALSE, FALSE, kFontCharset, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontFace));
    if (!font) ThrowLastError("CreateFontW");
    return font;
}

bool RealizeAlike(HFONT a, HFONT b) {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) ThrowLastError("GetDC");
    const auto realize = [screen](HFONT font, TEXTMETRICW& metrics, wchar_t(&face)[LF_FACESIZE]) {
        const HGDIOBJ previous = SelectObject(screen, font);
        GetTextMetricsW(screen, &metrics);
        const int length = GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, previous);
        return length;
    };
    TEXTMETRICW first{};
    TEXTMETRICW second{};
    wchar_t firstFace[LF_FACESIZE] = {};
    wchar_t secondFace[LF_FACESIZE] = {};
    const bool named = realize(a, first, firstFace) > 0 && realize(b, second, secondFace) > 0;
    ReleaseDC(nullptr, screen);
    return named && std::wstring_view(firstFace) == secondFace && first.tmHeight == second.tmHeight &&
           first.tmAscent == second.tmAscent && first.tmAveCharWidth == second.tmAveCharWidth &&
           first.tmMaxCharWidth == second.tmMaxCharWidth && first.tmWeight == second.tmWeight &&
           first.tmItalic == second.tmItalic && first.tmCharSet == second.tmCharSet &&
           first.tmPitchAndFamily == second.tmPitchAndFamily;
}

}  // namespace quenvix
