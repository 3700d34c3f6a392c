#pragma once
// Two plain page dialogs of the system that nothing opens: CIndexDlg and CPlanDlg, each an
// empty child page whose only elements are its OK and Cancel buttons (`ButtonOK`,
// `ButtonCancel`); and CUIThread, a user-interface thread whose start makes a hidden popup.
// The program owns every window on its one UI thread, so CUIThread's start and end run there.

#include <memory>

#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"

class CHtmlPopupDlg;

// The shared part: the page's two buttons end the dialog.
class CPlainHtmlDlg : public plat::html::HtmlDialog {
protected:
    explicit CPlainHtmlDlg(int template_id);
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

public:
    int OnButtonOK();
    int OnButtonCancel();

private:
    plat::html::EventMap m_events;
};

class CIndexDlg : public CPlainHtmlDlg {
public:
    static constexpr int kTemplateId = 126;
    CIndexDlg() : CPlainHtmlDlg(kTemplateId) {}
};

class CPlanDlg : public CPlainHtmlDlg {
public:
    static constexpr int kTemplateId = 124;
    CPlanDlg() : CPlainHtmlDlg(kTemplateId) {}
};

class CUIThread {
public:
    CUIThread();
    ~CUIThread();

    // Makes the thread's popup, hidden, without parent. False when its window cannot be made.
    bool InitInstance();
    // Ends the popup. Answers the exit code, 0.
    int ExitInstance();

    CHtmlPopupDlg* m_pDlg = nullptr;
};
