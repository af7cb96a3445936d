/*
 * Picks the message by the exception's dynamic type, from the most specific kind to plain
 * std::exception, and shows it through the host. RuntimeError and std::bad_alloc share the
 * numbered form; everything else goes to UnexpectedErrorText, which singles out SystemError.
 */
#include "quenvixw/unhandled_error.h"

#include <new>
#include <string>
#include <string_view>

#include "common/runtime_error.h"
#include "common/system_error.h"
#include "common/text.h"
#include "common/utf8.h"

namespace quenvix {
namespace {

// Number 7 gives '7' in quotes, a colon, a blank line and the description. The number must not be
// negative: the cast to an unsigned type would turn -1 into a 20-digit value.
std::u16string RuntimeErrorText(int number, std::u16string_view description) {
    std::u16string message(u"実行時エラー '");
    message.append(NumberText(static_cast<std::uint64_t>(number))).append(u"':\r\n\r\n").append(description);
    return message;
}

std::u16string UnexpectedErrorText(const std::exception& error) {
    std::u16string message(u"予期しないエラーが発生しました。\r\n\r\n");
    if (const auto* systemError = dynamic_cast<const SystemError*>(&error)) {
        message.append(systemError->Description())
            .append(u"\r\n(")
            .append(Utf8ToUtf16(systemError->Operation()))
            .append(u", エラー コード ")
            .append(NumberText(systemError->Code()))
            .append(u")");
    } else {
        message.append(Utf8ToUtf16(error.what()));
    }
    return message;
}

}  // namespace

void ReportUnhandledError(FormHost& host, const std::exception& error) {
    std::u16string message;
    if (const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error)) {
        message = RuntimeErrorText(runtimeError->Number(), runtimeError->Description());
    } else if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        // std::bad_alloc carries neither number nor description, so both are taken from the
        // run-time error it stands for.
        message = RuntimeErrorText(runtime_error::kOutOfMemory, RuntimeErrorDescription(runtime_error::kOutOfMemory));
    } else {
        message = UnexpectedErrorText(error);
    }
    host.ShowMessage(message, MessageStyle::Error);
}

}  // namespace quenvix
