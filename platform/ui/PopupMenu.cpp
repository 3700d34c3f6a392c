/*
 * Turns a popup menu into a blocking call: the menu is opened on the desktop, handed to the
 * backend, and a nested loop runs until their shared completion is set.
 */
#include "platform/ui/PopupMenu.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"

namespace plat::ui {

int TrackPopupMenu(const Menu& menu, UINT flags, int x, int y, Hwnd owner) {
    Desktop& d = Desktop::Get();
    // A menu takes the mouse: whoever held the capture loses it.
    if (d.GetCapture() != kNoWindow) {
        d.ReleaseCapture();
    }
    PopupMenuRequest request{owner, menu, flags, Point{x, y}};
    auto done = std::make_shared<ModalCompletion>();
    // Registered before the backend shows the menu, so an answer given at once finds it open.
    d.OpenMenu(owner, done);
    d.GetBackend().ShowPopupMenu(request, done);
    int chosen = d.RunModalLoop(done);
    d.CloseMenu(done);
    // The sign is tested before the cast, which would turn -1 into a huge id.
    if (chosen < 0 || !menu.CanChoose(static_cast<UINT>(chosen))) {
        chosen = 0;
    }
    if (flags & TPM_RETURNCMD) {
        return chosen;
    }
    if (chosen != 0) {
        d.PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
    return chosen != 0 ? 1 : 0;
}

void EndPopupMenuLater(Hwnd owner, int command, int delay_ms) {
    Desktop& d = Desktop::Get();
    d.Timers().CallAt(d.GetClock().NowMs() + delay_ms,
                      [owner, command] { Desktop::Get().EndMenu(owner, command); });
}

}  // namespace plat::ui
