#pragma once
// Fitting the dialog's layout to the font it actually got: a pure function from the design's
// rectangles (in pixels at the dialog's DPI) and the sizes the texts need to the final
// rectangles and client size. A control whose text fits keeps its design place; one that
// does not grows, and what lies below it or to its right moves only as far as it must.
#include <span>
#include <vector>

namespace quenvix {

struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    int Right() const noexcept { return left + width; }
    int Bottom() const noexcept { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
    int width;
    int height;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

enum class FitRule {
    Fixed,      // keeps its size; may move
    Taller,     // keeps its width (text wrapped at it) and grows downwards to `needed.height`
    Wider,      // one line: grows to the right to `needed.width`, downwards to `needed.height`
    TextWidth,  // one line: exactly `needed.width` wide, at least its design height
    Frame,      // encloses the controls lying inside it, with its design margins
};

struct FitItem {
    PixelRect design;
    FitRule rule;
    PixelSize needed;  // what the text needs; unused for Fixed and Frame
};

struct FitLimits {
    int gap;             // the least space kept between neighbours that the design spaced wider
    int maxClientWidth;  // the widest the client area may grow; wider texts are cut there
};

struct FittedLayout {
    std::vector<PixelRect> places;  // one per item, in the items' order
    PixelSize client;
};

FittedLayout FitLayout(std::span<const FitItem> items, PixelSize designClient, FitLimits limits);

}  // namespace quenvix
