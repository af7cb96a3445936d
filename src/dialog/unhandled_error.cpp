// ReportUnhandledError, declared with RunAsForm: the last stop of an error that no event
// handler caught.
#include <string>

#include "common/runtime_error.h"
#include "dialog/run_as_form.h"
#include "dialog/utf8_to_utf16.h"

namespace quenvix {

void ReportUnhandledError(FormHost& host, const std::exception& error) {
    std::u16string message;
    if (const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error)) {
        const std::string number = std::to_string(runtimeError->Number());
        message.append(u"実行時エラー '")
            .append(number.begin(), number.end())
            .append(u"':\r\n\r\n")
            .append(runtimeError->Description());
    } else {
        message.append(u"予期しないエラーが発生しました。\r\n\r\n").append(Utf8ToUtf16(error.what()));
    }
    host.ShowMessage(message, MessageStyle::Error);
}

}  // namespace quenvix
