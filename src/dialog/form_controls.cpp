#include "dialog/form_controls.h"

#include <array>
#include <cstddef>

#include "common/runtime_error.h"

namespace quenvix {
namespace {

constexpr std::array kOpts{Control::Opts0, Control::Opts1};
constexpr std::array kLbls{Control::Lbls0, Control::Lbls1, Control::Lbls2};
constexpr std::array kTxts{Control::Txts0, Control::Txts1, Control::Txts2};

template <std::size_t N>
Control Item(const std::array<Control, N>& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        throw RuntimeError(kErrorSubscriptOutOfRange, u"インデックスが有効範囲にありません。");
    }
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

Control Opts(int index) { return Item(kOpts, index); }
Control Lbls(int index) { return Item(kLbls, index); }
Control Txts(int index) { return Item(kTxts, index); }

int IndexOf(Control control) {
    switch (control) {
        case Control::Opts0: case Control::Lbls0: case Control::Txts0: return 0;
        case Control::Opts1: case Control::Lbls1: case Control::Txts1: return 1;
        case Control::Lbls2: case Control::Txts2: return 2;
        case Control::LblCaution: case Control::CmdOk: case Control::CmdCancel:
        case Control::Frame1: case Control::Image1: break;
    }
    return -1;
}

}  // namespace quenvix
