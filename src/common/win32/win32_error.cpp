#include "common/win32/win32_error.h"

#include <string>

#include "common/text.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

// The core's names for Windows' error codes are the system's own numbers.
static_assert(system_error::kFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(system_error::kPathNotFound == ERROR_PATH_NOT_FOUND);
static_assert(system_error::kAccessDenied == ERROR_ACCESS_DENIED);
static_assert(system_error::kInvalidHandle == ERROR_INVALID_HANDLE);
static_assert(system_error::kBadExeFormat == ERROR_BAD_EXE_FORMAT);
static_assert(system_error::kDirectory == ERROR_DIRECTORY);
#ifdef ERROR_ELEVATION_REQUIRED  // missing from some SDK headers
static_assert(system_error::kElevationRequired == ERROR_ELEVATION_REQUIRED);
#endif
static_assert(system_error::kServiceDisabled == ERROR_SERVICE_DISABLED);
static_assert(system_error::kServiceNotActive == ERROR_SERVICE_NOT_ACTIVE);
static_assert(system_error::kNoAssociation == ERROR_NO_ASSOCIATION);
static_assert(system_error::kCancelled == ERROR_CANCELLED);
static_assert(system_error::kLogonFailure == ERROR_LOGON_FAILURE);
static_assert(system_error::kAccountRestriction == ERROR_ACCOUNT_RESTRICTION);
static_assert(system_error::kLogonTypeNotGranted == ERROR_LOGON_TYPE_NOT_GRANTED);

void ThrowLastError(const char* operation) {
    // Read before anything else can change it: building the exception calls the system.
    const DWORD code = GetLastError();
    throw Win32Error(operation, code);
}

namespace {

std::u16string FormatSystemMessage(DWORD code, DWORD language) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text;
    if (length != 0 && buffer != nullptr) text = ToU16({buffer, length});
    if (buffer != nullptr) LocalFree(buffer);
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' ')) text.pop_back();
    return text;
}

// The system texts of the errors a process start meets most, for systems that have
// no Japanese message table.
std::u16string JapaneseTextOf(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return u"指定されたファイルが見つかりません。";
    case ERROR_PATH_NOT_FOUND:
        return u"指定されたパスが見つかりません。";
    case ERROR_ACCESS_DENIED:
        return u"アクセスが拒否されました。";
    case ERROR_BAD_EXE_FORMAT:
        return u"有効な Win32 アプリケーションではありません。";
    case ERROR_FILENAME_EXCED_RANGE:
        return u"ファイル名または拡張子が長すぎます。";
    case ERROR_INVALID_PARAMETER:
        return u"パラメーターが間違っています。";
    case ERROR_NOT_ENOUGH_MEMORY:
        return u"このコマンドを実行するのに十分な記憶域がありません。";
    case system_error::kElevationRequired:
        return u"要求された操作には管理者特権が必要です。";
    default:
        return {};
    }
}

}  // namespace

std::u16string SystemErrorText(std::uint32_t code) {
    std::u16string text = FormatSystemMessage(code, MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN));
    if (text.empty()) text = JapaneseTextOf(code);
    if (text.empty()) text = FormatSystemMessage(code, 0);
    if (text.empty()) text = u"エラー コード " + NumberText(code);
    return text;
}

}  // namespace quenvix
