/*
 * Gives the progress bar the shared control font, once the base class has created it.
 */
#include "engine/CProgressCtrlEx.h"

#include "engine/ControlFont.h"

int CProgressCtrlEx::OnCreate() {
    if (ProgressBar::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}
