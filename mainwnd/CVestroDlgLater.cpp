// Handlers of the main window whose screens belong to the practice and exam pages. Until those
// pages exist they leave the current screen as it is.

#include "mainwnd/CVestroDlg.h"

void CVestroDlg::ShowExerPlay() {}

void CVestroDlg::GotoQuestion(int n) {
    (void)n;
}
