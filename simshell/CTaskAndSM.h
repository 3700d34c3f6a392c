#pragma once
// The simulated Windows XP taskbar and start menu properties sheet laid over a frame window: a
// sheet panel and a second panel (skinned child dialogs showing "TaskAndSM\bk_sm.jpg") topped by
// the start-menu page CTS_SMDlg on "TaskAndSM\bk_task.jpg". Everything is built hidden at (0, 0)
// of its parent; showing the sheet and setting the page's m_nQuestionId is the question's part.
//
// Ownership: the windows belong to the current question. The object itself registers nowhere:
// whoever makes it keeps it, or hands it to the question with NewQuestionObject<CTaskAndSM>().

#include "engine/CObject.h"

class CBkDialog;
class CTS_SMDlg;
namespace plat::ui {
class Window;
}

class CTaskAndSM : public CObject {
public:
    // Requires a current question; without one nothing is built and the pointers stay null.
    explicit CTaskAndSM(plat::ui::Window* frame);
    ~CTaskAndSM() override;

    plat::ui::Window* m_pParent = nullptr;
    CBkDialog* m_pSheet = nullptr;
    CBkDialog* m_pPage = nullptr;
    CTS_SMDlg* m_pDialog = nullptr;
};
