#include "quenvixw/layout_fit.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace quenvix {

namespace {

bool OverlapHorizontally(const PixelRect& a, const PixelRect& b) noexcept {
    return a.left < b.Right() && b.left < a.Right();
}

bool OverlapVertically(const PixelRect& a, const PixelRect& b) noexcept {
    return a.top < b.Bottom() && b.top < a.Bottom();
}

bool Inside(const PixelRect& inner, const PixelRect& outer) noexcept {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// What the design says about the relations between the items, worked out once.
struct Relations {
    std::vector<std::size_t> frameOf;  // the innermost frame an item lies inside, or kNone
    std::vector<std::size_t> titleOf;  // the frame whose edge an item lies across, or kNone
    std::vector<int> rightMargin;      // of a frame: from its lowest / rightmost child to its edge
    std::vector<int> bottomMargin;
};

Relations Relate(std::span<const FitItem> items) {
    const std::size_t count = items.size();
    Relations relations{std::vector<std::size_t>(count, kNone), std::vector<std::size_t>(count, kNone),
                        std::vector<int>(count, 0), std::vector<int>(count, 0)};
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < count; ++k) {
            if (k == i || items[k].rule != FitRule::Frame) continue;
            const PixelRect& frame = items[k].design;
            if (Inside(items[i].design, frame)) {
                const std::size_t current = relations.frameOf[i];
                if (current == kNone || Inside(frame, items[current].design)) relations.frameOf[i] = k;
            } else if (OverlapHorizontally(items[i].design, frame) && OverlapVertically(items[i].design, frame) &&
                       !Inside(frame, items[i].design)) {
                relations.titleOf[i] = k;
            }
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (items[k].rule != FitRule::Frame) continue;
        int right = items[k].design.left;
        int bottom = items[k].design.top;
        for (std::size_t i = 0; i < count; ++i) {
            if (relations.frameOf[i] != k) continue;
            right = std::max(right, items[i].design.Right());
            bottom = std::max(bottom, items[i].design.Bottom());
        }
        relations.rightMargin[k] = items[k].design.Right() - right;
        relations.bottomMargin[k] = items[k].design.Bottom() - bottom;
    }
    return relations;
}

bool Contains(const Relations& relations, std::size_t outer, std::size_t inner) {
    for (std::size_t frame = relations.frameOf[inner]; frame != kNone; frame = relations.frameOf[frame]) {
        if (frame == outer) return true;
    }
    return false;
}

// Raises `value` to at least `least`; true when it changed.
bool Raise(int& value, int least) noexcept {
    if (value >= least) return false;
    value = least;
    return true;
}

// The sizes the texts ask for, before anything moves.
PixelRect Sized(const FitItem& item, int widest) {
    PixelRect place = item.design;
    switch (item.rule) {
    case FitRule::Fixed:
    case FitRule::Frame:
        break;
    case FitRule::Taller:
        place.height = std::max(place.height, item.needed.height);
        break;
    case FitRule::Wider:
        place.width = std::max(place.width, std::min(item.needed.width, widest));
        place.height = std::max(place.height, item.needed.height);
        break;
    case FitRule::TextWidth:
        place.width = std::max(0, std::min(item.needed.width, std::max(widest, place.width)));
        place.height = std::max(place.height, item.needed.height);
        break;
    }
    return place;
}

}  // namespace

FittedLayout FitLayout(std::span<const FitItem> items, PixelSize designClient, FitLimits limits) {
    const std::size_t count = items.size();
    // The client area keeps the design's narrowest margins to the right and at the bottom.
    int rightMargin = designClient.width;
    int bottomMargin = designClient.height;
    for (const FitItem& item : items) {
        rightMargin = std::min(rightMargin, designClient.width - item.design.Right());
        bottomMargin = std::min(bottomMargin, designClient.height - item.design.Bottom());
    }
    rightMargin = std::max(rightMargin, 0);
    bottomMargin = std::max(bottomMargin, 0);

    const Relations relations = Relate(items);
    FittedLayout layout{std::vector<PixelRect>(count), designClient};
    for (std::size_t i = 0; i < count; ++i) {
        const int widest = std::max(limits.maxClientWidth, designClient.width) - rightMargin - items[i].design.left;
        layout.places[i] = Sized(items[i], widest);
    }
    std::vector<PixelRect>& places = layout.places;

    // Every rule only ever moves an edge down or to the right, and the design orders the
    // items without cycles, so this settles within a pass per item.
    bool changed = true;
    for (std::size_t pass = 0; changed && pass <= 2 * count + 2; ++pass) {
        changed = false;
        for (std::size_t i = 0; i < count; ++i) {
            const PixelRect& design = items[i].design;
            PixelRect& place = places[i];
            for (std::size_t j = 0; j < count; ++j) {
                if (j == i || Contains(relations, i, j) || Contains(relations, j, i)) continue;
                const PixelRect& other = items[j].design;
                const PixelRect& otherPlace = places[j];
                // Below `other` in a column: keep clear of it, and move at least as far as it moved.
                if (other.Bottom() <= design.top && OverlapHorizontally(other, design)) {
                    changed |=
                        Raise(place.top, otherPlace.Bottom() + std::min(design.top - other.Bottom(), limits.gap));
                    changed |= Raise(place.top, design.top + otherPlace.top - other.top);
                }
                // Right of `other` in a row: the same sideways.
                if (other.Right() <= design.left && OverlapVertically(other, design)) {
                    changed |=
                        Raise(place.left, otherPlace.Right() + std::min(design.left - other.Right(), limits.gap));
                    changed |= Raise(place.left, design.left + otherPlace.left - other.left);
                }
            }
            // A frame carries what lies inside it; its title across its edge and the frame
            // move together.
            if (const std::size_t frame = relations.frameOf[i]; frame != kNone) {
                changed |= Raise(place.top, design.top + places[frame].top - items[frame].design.top);
                changed |= Raise(place.left, design.left + places[frame].left - items[frame].design.left);
            }
            if (const std::size_t frame = relations.titleOf[i]; frame != kNone) {
                const PixelRect& frameDesign = items[frame].design;
                changed |= Raise(place.top, design.top + places[frame].top - frameDesign.top);
                changed |= Raise(places[frame].top, frameDesign.top + place.top - design.top);
            }
        }
        // A frame grows around what it holds, keeping its design margins; worked out afresh
        // each pass, since its own place may have moved since.
        for (std::size_t k = 0; k < count; ++k) {
            if (items[k].rule != FitRule::Frame) continue;
            PixelRect& frame = places[k];
            int right = frame.left + items[k].design.width;
            int bottom = frame.top + items[k].design.height;
            for (std::size_t i = 0; i < count; ++i) {
                if (relations.frameOf[i] == k) {
                    right = std::max(right, places[i].Right() + relations.rightMargin[k]);
                    bottom = std::max(bottom, places[i].Bottom() + relations.bottomMargin[k]);
                } else if (relations.titleOf[i] == k) {
                    right = std::max(right, places[i].Right() + relations.rightMargin[k]);
                }
            }
            if (right - frame.left != frame.width || bottom - frame.top != frame.height) {
                frame.width = right - frame.left;
                frame.height = bottom - frame.top;
                changed = true;
            }
        }
    }

    for (const PixelRect& place : places) {
        layout.client.width = std::max(layout.client.width, place.Right() + rightMargin);
        layout.client.height = std::max(layout.client.height, place.Bottom() + bottomMargin);
    }
    return layout;
}

}  // namespace quenvix
