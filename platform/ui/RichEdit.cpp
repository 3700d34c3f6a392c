/*
 * Makes an edit control multi-line and lets Enter replace the selection with a line break unless
 * it is read-only.
 */
#include "platform/ui/RichEdit.h"

#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

int RichEdit::OnCreate() {
    // Set first, so the base creation runs with these styles in place.
    ModifyStyle(0, ES_MULTILINE | ES_AUTOHSCROLL);
    return Edit::OnCreate();
}

void RichEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_RETURN && !(GetStyle() & ES_READONLY)) {
        ReplaceSel("\r\n");
        return;
    }
    Edit::OnChar(ch, repeat, flags);
}

}  // namespace plat::ui
