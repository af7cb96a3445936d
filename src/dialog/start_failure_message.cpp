#include "dialog/start_failure_message.h"

namespace quenvix {

std::u16string StartFailureMessage(StartTarget target, const StartFailure& failure) {
    std::u16string message;
    if (target == StartTarget::Quenvix) {
        message.append(u"Quenvix を起動できませんでした。");
    } else {
        message.append(u"次のプログラムを起動できませんでした:\r\n").append(failure.What());
    }
    message.append(u"\r\n\r\n").append(failure.Reason());
    return message;
}

}  // namespace quenvix
