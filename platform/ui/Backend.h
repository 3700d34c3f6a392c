#pragma once
// What the window layer asks of the display: message boxes, popup menus and a word when the
// screen changed. The headless backend answers from a script; the web backend shows them in
// the browser and answers later. Either completes the request's ModalCompletion, from any
// thread; the layer's nested loop runs until it does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalCompletion.h"

namespace plat::ui {

class Window;

struct MessageBoxRequest {
    Hwnd owner = kNoWindow;
    std::string text;
    std::string caption;
    UINT type = 0;  // MB_*
};

struct PopupMenuRequest {
    Hwnd owner = kNoWindow;
    Menu menu;
    UINT flags = 0;  // TPM_*
    Point pt;        // screen
};

class Backend {
public:
    virtual ~Backend() = default;
    // Completes `done` with the IDOK/IDYES/... of the button pressed.
    virtual void ShowMessageBox(const MessageBoxRequest& request,
                                std::shared_ptr<ModalCompletion> done) = 0;
    // Shows `text` in place of its own in the open message box that `done` completes (a busy
    // box whose work has moved on); nothing when that box is no longer open.
    virtual void RetextMessageBox(const std::shared_ptr<ModalCompletion>& done,
                                  const std::string& text) {}
    // Completes `done` with the chosen command id, or 0 when the menu was dismissed.
    virtual void ShowPopupMenu(const PopupMenuRequest& request,
                               std::shared_ptr<ModalCompletion> done) = 0;
    // A modal dialog has just been shown and its loop is about to run.
    virtual void OnModalDialog(Window& dialog) {}
    // Windows appeared, moved, changed or went away since the last call.
    virtual void OnDisplayChanged() {}
    // `window` shows its source JPEG (Window::SourceJpeg) and will be on the next display: the
    // display may send that picture now, so that it has come when the display does.
    virtual void OnPictureAhead(Window& window) {}
    // True when pages are shown by a browser of the display's own, so that a page window's own
    // picture is never looked at and need not be painted.
    virtual bool ShowsPages() const { return false; }

    // Makes `file` playable by a page's video element: returns the stream's address for
    // plat::html::VideoWanted::source, which stands for this file alone until withdrawn.
    // `on_damaged` is told, on the UI thread, when playing finds the file damaged after its
    // start, with the media time of the last good picture. Empty: this display plays no videos.
    virtual std::string OfferVideo(const std::filesystem::path& file,
                                   std::function<void(std::int64_t)> on_damaged) {
        return {};
    }
    // The address stops working and whatever streams from it ends.
    virtual void WithdrawVideo(const std::string& source) {}
};

}  // namespace plat::ui
