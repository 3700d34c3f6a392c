#pragma once
// The native candidate login of the dialog road and its ten-second countdown: a seat and an ID
// number of the right lengths start the countdown (CTest2Dlg), whose tenth tick starts the paper
// on the stage through the paper list's starter.

#include <memory>
#include <string>
#include <vector>

#include "exam/dialogroad/CExamDlg.h"
#include "platform/ui/Dialog.h"
#include "roadkit/NativePanel.h"

class CTest;

namespace plat::ui {
class Edit;
class ProgressBar;
}  // namespace plat::ui

class CTest2Dlg : public roadkit::NativePanel {
public:
    static constexpr int kTemplateId = 156;
    static constexpr plat::ui::UINT kProgressTimer = 1000;

    // A countdown for `paper`, made and started; it frees itself when its window goes.
    static CTest2Dlg* Start(exam::ExamStarter* starter, CTest* paper);
    ~CTest2Dlg() override;

    int Position() const;

protected:
    bool OnInitDialog() override;
    void OnTimer(plat::ui::UINT id) override;

private:
    explicit CTest2Dlg(exam::ExamStarter* starter);
    CTest* m_pTest = nullptr;

    exam::ExamStarter* m_pStarter;
    std::unique_ptr<plat::ui::ProgressBar> m_progress;
};

class CLoginDlg : public plat::ui::Dialog {
public:
    static constexpr int kTemplateId = 155;
    enum : int { IDC_SEAT = 1095, IDC_IDCARD = 1096, IDC_LOGIN = 1013, IDC_EXIT = 1014 };

    // `road`, `list` and `starter` may be null: cancel then shows nothing, a login starts nothing.
    CLoginDlg(roadkit::DialogRoadHost* road, CExamDlg* list, exam::ExamStarter* starter);
    ~CLoginDlg() override;

    void OnLogin();
    void OnExit();

    // The paper a login starts.
    void SetPaper(CTest* paper) { m_pTest = paper; }
    // The countdown the last login started (it frees itself); null before one.
    CTest2Dlg* Countdown() const { return m_pCountdown; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override;

private:
    std::string m_strSeat;
    std::string m_strIdCard;
    CTest* m_pTest = nullptr;
    CTest2Dlg* m_pCountdown = nullptr;
    roadkit::DialogRoadHost* m_pRoad;
    CExamDlg* m_pList;
    exam::ExamStarter* m_pStarter;
    std::unique_ptr<plat::ui::Edit> m_seat;
    std::unique_ptr<plat::ui::Edit> m_idCard;
    std::vector<std::unique_ptr<plat::ui::Window>> m_buttons;
};
