#pragma once
// The window system's popup menu for a context-menu resource of the simulated writer: the
// resource's top-level popup, whose items are the menu that is shown.

#include "platform/ui/Menu.h"
#include "questions/ContextMenuResource.h"

// Items keep their text exactly as stored (access letters and blanks included) and their
// command ids; separators stay separators and popups keep their sub-menus.
plat::ui::Menu ContextPopupMenu(const questions::ContextMenuResource& resource);
