#include "quenvixw/win32/dialog_units.h"

#include <cstdlib>

#include "common/win32/win32_error.h"

namespace quenvix {

namespace {

int ToPixels(int units, int base, int per) noexcept { return MulDiv(units, base, per); }

// The units whose pixels lie nearest to `pixels`; of two as near, the ones MulDiv rounds
// `pixels` to, whichever of the two that is.
int NearestUnits(int pixels, int base, int per) noexcept {
    const int guess = MulDiv(pixels, per, base);
    int best = guess;
    for (int candidate = guess - 1; candidate <= guess + 1; ++candidate) {
        if (std::abs(ToPixels(candidate, base, per) - pixels) < std::abs(ToPixels(best, base, per) - pixels))
            best = candidate;
    }
    return best;
}

// The fewest units whose pixels are at least `pixels`, unless those are more than a pixel
// too many (a unit can be three pixels and more): then the nearest.
int SizeUnits(int pixels, int base, int per) noexcept {
    int units = MulDiv(pixels, per, base) + 1;
    while (units > 0 && ToPixels(units - 1, base, per) >= pixels) --units;
    return ToPixels(units, base, per) - pixels <= 1 ? units : NearestUnits(pixels, base, per);
}

}  // namespace

DialogBaseUnits BaseUnitsOfFont(HFONT font) {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) ThrowLastError("GetDC");
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE letters{};
    GetTextExtentPoint32W(screen, kLetters, 52, &letters);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {static_cast<int>((letters.cx / 26 + 1) / 2), static_cast<int>(metrics.tmHeight)};
}

PixelRect PixelsOfUnits(const DialogUnitsRect& units, DialogBaseUnits base) noexcept {
    return {ToPixels(units.left, base.x, 4), ToPixels(units.top, base.y, 8), ToPixels(units.width, base.x, 4),
            ToPixels(units.height, base.y, 8)};
}

DialogUnitsRect UnitsForPixels(const PixelRect& pixels, DialogBaseUnits base) noexcept {
    return {NearestUnits(pixels.left, base.x, 4), NearestUnits(pixels.top, base.y, 8),
            SizeUnits(pixels.width, base.x, 4), SizeUnits(pixels.height, base.y, 8)};
}

}  // namespace quenvix
