// The side panel's video button: the current question's lesson, played by the main window's
// player, which says so where the learner is when the question has none.

#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"

int CHtmlPopupDlg::OnBtnVideo() {
    if (CVestroDlg* main = Main()) {
        return main->OnBtnVideo();
    }
    return 0;
}
