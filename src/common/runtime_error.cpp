#include "common/runtime_error.h"

namespace quenvix {

std::u16string_view RuntimeErrorDescription(int number) noexcept {
    switch (number) {
    case runtime_error::kOutOfMemory:
        return u"メモリが不足しています。";
    case runtime_error::kSubscriptOutOfRange:
        return u"インデックスが有効範囲にありません。";
    case runtime_error::kTypeMismatch:
        return u"型が一致しません。";
    default:
        return {};
    }
}

}  // namespace quenvix
