#include "dialog/start_failure_message.h"

namespace quenvix {
namespace {

constexpr std::uint32_t kFileNotFoundCode = 2;

}  // namespace

std::u16string StartFailureMessage(StartTarget target, const StartFailure& failure) {
    std::u16string message;
    if (target == StartTarget::Quenvix) {
        message.append(u"Quenvix を起動できませんでした。");
    } else {
        message.append(u"次のプログラムを起動できませんでした:\r\n").append(failure.What());
    }
    message.append(u"\r\n\r\n").append(failure.Reason());
    // The one place where it is looked for first, and where it belongs.
    if (target == StartTarget::Quenvix && failure.SystemCode() == kFileNotFoundCode) {
        message.append(u"\r\n\r\nQuenvix.exe を QuenvixW.exe と同じフォルダーに置いてください。");
    }
    return message;
}

}  // namespace quenvix
