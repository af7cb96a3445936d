#include "common/runtime_error.h"

namespace quenvix {

std::u16string_view RuntimeErrorDescription(int number) noexcept {
    switch (number) {
    case kErrorOutOfMemory:
        return u"メモリが不足しています。";
    case kErrorSubscriptOutOfRange:
        return u"インデックスが有効範囲にありません。";
    case kErrorTypeMismatch:
        return u"型が一致しません。";
    case kErrorFileNotFound:
        return u"ファイルが見つかりません。";
    case kErrorInvalidPropertyValue:
        return u"プロパティの値が不正です。";
    default:
        return {};
    }
}

}  // namespace quenvix
