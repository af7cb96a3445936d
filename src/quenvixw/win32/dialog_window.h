#pragma once
// A modeless dialog that is the program's one window, run by a C++ object: the bridge from
// the dialog procedure to the object, the one barrier that keeps exceptions from unwinding
// through Windows, and the message loop that lasts as long as the window. What the window
// shows and how it reacts is the derived class's.
#include <exception>
#include <stdexcept>
#include <utility>

#include "common/win32/windows_headers.h"

namespace quenvix {

class DialogWindow {
public:
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

protected:
    DialogWindow() = default;
    // The window must be gone by now (Destroy): no message can reach a half-destroyed object.
    virtual ~DialogWindow();

    // Makes the dialog from `dialogTemplate`, owned by `owner`. False when it ended while
    // it was being made (an end asked for during WM_INITDIALOG); throws when the dialog
    // manager fails.
    bool Create(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND owner);
    // Dispatches messages until the window is gone; a WM_QUIT is put back for the caller.
    void RunMessageLoop();

    HWND Window() const noexcept { return dialog_; }
    // Destroys the window now, its messages handled as usual. The derived class calls it in
    // its destructor, while what the messages need still exists.
    void Destroy() noexcept;

    // Every message of the dialog, inside the barrier. `OnAttached` comes first, as soon as
    // the window exists (before WM_INITDIALOG reaches OnMessage), `OnDetached` last.
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnAttached(HWND dialog) = 0;
    virtual void OnDetached() noexcept = 0;
    // Tells the user of an exception that left a handler; the window then ends.
    virtual void ReportFailure(const std::exception& error) noexcept = 0;

    // Runs `body` inside the barrier: an exception that leaves it is reported and ends the
    // window, and nothing unwinds through Windows. False when `body` failed.
    template <typename Body>
    bool Guarded(Body&& body) noexcept;
    // Runs one event handler, guarded, unless the window is ending; an end asked for by the
    // handler takes effect once it has returned.
    template <typename Handler>
    void Raise(Handler&& handler) noexcept;

    void RequestEnd() noexcept { endRequested_ = true; }
    bool EndRequested() const noexcept { return endRequested_; }
    // Destroys the window when an end was asked for, unless it is still being made.
    void EndIfRequested() noexcept;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Fail(const std::exception& error) noexcept;

    HWND dialog_ = nullptr;
    bool creating_ = false;
    bool endRequested_ = false;
};

template <typename Body>
bool DialogWindow::Guarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        Fail(error);
    } catch (...) {
        Fail(std::runtime_error("unexpected exception"));
    }
    return false;
}

template <typename Handler>
void DialogWindow::Raise(Handler&& handler) noexcept {
    if (endRequested_) return;  // the window is going: no more events
    Guarded(std::forward<Handler>(handler));
    EndIfRequested();
}

}  // namespace quenvix
