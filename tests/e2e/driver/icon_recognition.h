#pragma once
// Which of the system's message-box icons a control of another process shows. Icon
// handles do not cross processes under Wine, so the pixels on the screen are compared
// with the system icons drawn here.
#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

enum class MessageIcon { kNone, kInformation, kError, kWarning, kQuestion, kOther };

const char* NameOf(MessageIcon icon);
// The system icon that the SS_ICON static `control` shows; kOther when none matches well.
MessageIcon RecogniseIcon(HWND control);

}  // namespace quenvix::e2e
