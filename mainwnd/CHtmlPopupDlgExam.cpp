// What the popup leaves to the exam pages: the control panel's page. Until the exam pages exist
// the popup keeps the page it shows; without a paper there is nothing to write.

#include "mainwnd/CHtmlPopupDlg.h"

void CHtmlPopupDlg::ShowControl() {
    if (m_pTest == nullptr) {
        return;
    }
}
