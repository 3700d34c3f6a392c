#pragma once
// The small control panel floating beside the practice player page: the current question's
// number and text, and buttons that move through the list, restart the question, switch the
// hints, play the demonstration and end the practice. It runs no question itself: it tells the
// player which question to go to (WM_QUESTION_DONE (n, 0)).

#include <memory>
#include <string>
#include <vector>

#include "roadkit/DialogRoadHost.h"
#include "roadkit/NativePanel.h"

class CTM;

namespace plat::ui {
class Button;
class Edit;
}  // namespace plat::ui

class CExerCtrlDlg : public roadkit::QuestionPanel {
public:
    static constexpr int kTemplateId = 281;
    enum : int {
        IDC_PREV = 1101,
        IDC_NEXT = 1102,
        IDC_REDO = 1103,
        IDC_SELECT = 1105,
        IDC_FAVORITE = 1095,
        IDC_TMDESC = 1111,
        IDC_HINT = 1108,
        IDC_AUTOSHOW = 1159,
        IDC_RETURN = 1106,
        IDC_SLIDE = 1160,
        IDC_IME = 1162,
    };

    // A new panel, its window made with `parent` (the main window) as owner and hidden; it frees
    // itself when its window goes. Null when the window cannot be made. `road` may be null: the
    // steps that reach the main window are skipped.
    static CExerCtrlDlg* Create(roadkit::DialogRoadHost* road, plat::ui::Window* parent);
    ~CExerCtrlDlg() override;

    void AddQuestion(CTM* tm) { m_arrTM.push_back(tm); }
    void ClearList() { m_arrTM.clear(); }
    // Shows question n (1-based) here and sends the player to it; nothing outside the list.
    void SelectQuestion(int n);

    void OnPrev();
    void OnNext();
    void OnRedo();
    void OnSelectTM();
    void OnReturn();
    void OnHint();
    void OnAutoShow();
    void OnSlide();
    // Says that the candidate's details show in an exam ("考试时显示考生信息"). No command is
    // bound to it.
    void OnShowCandidateInfo();

    std::string m_strTmDesc;
    bool m_bAutoNext = false;
    bool m_bAutoHelp = false;
    int m_nOrigin = roadkit::ORIGIN_EXAMHALL;
    int m_nCurTM = 0;
    std::vector<CTM*> m_arrTM;
    int m_nSlideInterval = 5;

protected:
    bool OnInitDialog() override;

private:
    explicit CExerCtrlDlg(roadkit::DialogRoadHost* road);
    void UpdateControls();  // members to the controls
    void ReadControls();    // the controls to the members

    roadkit::DialogRoadHost* m_pRoad;
    plat::ui::Edit* m_pDesc = nullptr;
    plat::ui::Button* m_pAutoShow = nullptr;
};
