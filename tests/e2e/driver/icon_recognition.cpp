#include "driver/icon_recognition.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quenvix::e2e {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Owner of a memory DC with a 32-bit top-down DIB selected into it.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const noexcept { return dc_; }
    Pixels Read() const {
        GdiFlush();
        const auto* first = static_cast<const std::uint32_t*>(bits_);
        return Pixels(first, first + static_cast<std::ptrdiff_t>(width_) * height_);
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) return true;
    }
    return false;
}

std::size_t DifferingPixels(const Pixels& a, const Pixels& b) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Differs(a[i], b[i])) ++count;
    return count;
}

Pixels Drawn(const wchar_t* systemIcon, int width, int height, std::uint32_t background) {
    const Canvas canvas(width, height);
    const HBRUSH brush = CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
    const RECT all{0, 0, width, height};
    FillRect(canvas.Dc(), &all, brush);
    DeleteObject(brush);
    DrawIconEx(canvas.Dc(), 0, 0, LoadIconW(nullptr, systemIcon), width, height, 0, nullptr, DI_NORMAL);
    return canvas.Read();
}

}  // namespace

const char* NameOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::kNone:
        return "no icon";
    case MessageIcon::kInformation:
        return "information";
    case MessageIcon::kError:
        return "error";
    case MessageIcon::kWarning:
        return "warning";
    case MessageIcon::kQuestion:
        return "question";
    case MessageIcon::kOther:
        return "an unknown icon";
    }
    return "?";
}

MessageIcon RecogniseIcon(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return MessageIcon::kNone;

    const Canvas shot(width, height);
    const HDC screen = GetDC(nullptr);
    BitBlt(shot.Dc(), 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    const Pixels shown = shot.Read();
    if (shown.empty()) return MessageIcon::kNone;

    struct Candidate {
        MessageIcon icon;
        const wchar_t* systemIcon;
    };
    const Candidate candidates[] = {{MessageIcon::kInformation, IDI_INFORMATION},
                                    {MessageIcon::kError, IDI_ERROR},
                                    {MessageIcon::kWarning, IDI_WARNING},
                                    {MessageIcon::kQuestion, IDI_QUESTION}};
    // The corner is background in every system icon.
    const std::uint32_t background = shown[0];
    MessageIcon best = MessageIcon::kOther;
    std::size_t bestDifference = std::numeric_limits<std::size_t>::max();
    for (const Candidate& candidate : candidates) {
        const std::size_t difference = DifferingPixels(shown, Drawn(candidate.systemIcon, width, height, background));
        if (difference < bestDifference) {
            bestDifference = difference;
            best = candidate.icon;
        }
    }
    // A plain background differs from every icon in many pixels; a match differs in few.
    return bestDifference * 10 < shown.size() ? best : MessageIcon::kOther;
}

}  // namespace quenvix::e2e
