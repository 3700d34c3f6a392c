#pragma once
// The finish picture laid over the middle of a question's last frame.

#include "engine/CBkDialog.h"

class CFinishDlg : public CBkDialog {
public:
    using CBkDialog::CBkDialog;

protected:
    // Painting only: the finish picture takes no input of its own.
    int OnCreate() override { return 0; }
};
