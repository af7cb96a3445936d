/*
 * Ties a modeless dialog to a C++ object through DWLP_USER: Create passes `this` along, the dialog
 * procedure stores it at WM_INITDIALOG and from then on hands the object its messages. The window
 * handle is set there and cleared at WM_NCDESTROY, which is also what ends the message loop. A
 * handler that fails only marks the end as requested; the window is destroyed after that handler
 * has returned and creation is over.
 */
#include "quenvixw/win32/dialog_window.h"

#include "common/win32/win32_error.h"

namespace quenvix {

DialogWindow::~DialogWindow() {
    if (dialog_ == nullptr) return;
    // Only if the derived class forgot: the window goes without reaching it.
    SetWindowLongPtrW(dialog_, DWLP_USER, 0);
    DestroyWindow(dialog_);
}

void DialogWindow::Destroy() noexcept {
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

bool DialogWindow::Create(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND owner) {
    // While this is set EndIfRequested does nothing, so the window is not destroyed under the
    // dialog manager, which is still working on it.
    creating_ = true;
    const HWND created =
        CreateDialogIndirectParamW(instance, dialogTemplate, owner, &DialogProcedure, reinterpret_cast<LPARAM>(this));
    // Read at once, before another call can overwrite it.
    const DWORD createError = GetLastError();
    creating_ = false;
    if (created == nullptr) {
        if (endRequested_) return false;
        throw Win32Error("CreateDialogIndirectParamW", createError);
    }
    if (endRequested_) {
        EndIfRequested();
        return false;
    }
    return true;
}

void DialogWindow::RunMessageLoop() {
    MSG message;
    while (dialog_ != nullptr) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1) ThrowLastError("GetMessageW");
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // IsDialogMessageW dispatches what it accepts, so only messages it refuses go on to
        // DispatchMessageW.
        if (!IsDialogMessageW(dialog_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

INT_PTR CALLBACK DialogWindow::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* const created = reinterpret_cast<DialogWindow*>(lParam);
        created->dialog_ = dialog;
        created->OnAttached(dialog);
    }
    // Still null for messages sent before WM_INITDIALOG, such as WM_SETFONT; those are left to the
    // dialog manager.
    auto* const window = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (window == nullptr) return FALSE;
    INT_PTR result = FALSE;
    const bool handled = window->Guarded([&] { result = window->OnMessage(message, wParam, lParam); });
    // After OnMessage, so that the object still has its window while it handles this last message.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        window->OnDetached();
        window->dialog_ = nullptr;
    }
    if (!handled) {
        window->EndIfRequested();
        return FALSE;
    }
    return result;
}

void DialogWindow::Fail(const std::exception& error) noexcept {
    endRequested_ = true;  // set first: no event runs while the report is up
    ReportFailure(error);
}

void DialogWindow::EndIfRequested() noexcept {
    if (endRequested_ && !creating_ && dialog_ != nullptr) DestroyWindow(dialog_);
}

}  // namespace quenvix
