#pragma once
// TrackPopupMenu: shows a menu through the backend and runs a modal loop until it is chosen
// from or dismissed.

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Menu.h"

namespace plat::ui {

// With TPM_RETURNCMD answers the chosen command id, or 0 when dismissed. Without it, posts
// WM_COMMAND with the id to `owner` and answers whether a command was chosen. An answer that
// is not an enabled command of the menu counts as a dismissal.
int TrackPopupMenu(const Menu& menu, UINT flags, int x, int y, Hwnd owner);

// In `delay_ms` from now, ends the popup menu then shown for `owner` as if `command` had been
// chosen (0: dismissed), so a menu can be shown and taken without a learner; nothing happens
// when no menu is shown for `owner` then.
void EndPopupMenuLater(Hwnd owner, int command, int delay_ms);

}  // namespace plat::ui
