#pragma once
// The exam panel of the dialog road, floating beside the exam stage: the question's number and
// text, the moves through the paper, marks, favourites, hints or tips, the demonstration, the
// 50-minute countdown with its bar, and the hand-in that shows the result page. It runs no
// question itself: the stage opens the one it asks for (WM_LOAD_QUESTION).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/KeyboardLayouts.h"
#include "roadkit/DialogRoadHost.h"
#include "roadkit/NativePanel.h"

class CTest;
class CTestPlayDlg;

namespace plat::ui {
class Button;
class Edit;
class ProgressBar;
}  // namespace plat::ui

class CTest4Dlg : public roadkit::QuestionPanel {
public:
    static constexpr int kTemplateId = 158;
    enum : int {
        IDC_PREV = 1101,
        IDC_NEXT = 1102,
        IDC_REDO = 1103,
        IDC_MARK = 1095,
        IDC_SELECT = 1105,
        IDC_TMTEXT = 1111,
        IDC_END = 1106,
        IDC_HINT = 1108,
        IDC_SLIDE = 1160,
        IDC_FAVORITE = 1107,
        IDC_LEFTTIME = 1110,
        IDC_PROGRESS = 1094,
        IDC_IME = 1109,
    };

    // A new panel for `paper` on `stage`, its window made with the main window of `road` as
    // owner and hidden; it frees itself when its window goes. Null when the window cannot be
    // made. `road` and `stage` may be null: the steps that need them are skipped.
    static CTest4Dlg* Create(roadkit::DialogRoadHost* road, CTestPlayDlg* stage, CTest* paper,
                             bool show_help, plat::ui::Window* parent);
    ~CTest4Dlg() override;

    // The panel's one way to a question: its caption, its text, the slot opened, the stage told.
    void GotoQuestion(int n);
    void OnPrev();
    void OnNext();
    void OnRedo();
    void OnMark();
    void OnFavorite();
    void OnSlide();
    void OnAnswerHint();
    // 输入法: the keyboard layouts' menu.
    void OnInputMethod();
    // Writes the question grid (.SelectTM.htm) and hands its path to m_pfnShowGrid.
    void OnSelectTM();
    // 结束考试: the prompts, then the hand-in.
    void OnEndExam();
    // What the question chooser calls to send this panel to a question: nothing once the panel
    // has gone.
    std::function<void(int)> GotoQuestionHook();
    // The paper's slots, 0 without a paper.
    int SlotCount() const;

    // The question shown (1-based), the time left as the panel says it, the exam's end (wall
    // clock) and whether help is on (off: strict mode).
    int CurrentNumber() const { return m_nCurTM; }
    const std::string& LeftTimeText() const { return m_strLeftTime; }
    std::int64_t EndTime() const { return m_tmEnd; }
    bool ShowsHelp() const { return m_bShowHelp; }
    // Shows the grid page (path) over the panel, and the tips page of strict mode.
    void SetShowGrid(std::function<void(const std::string&)> show) {
        m_pfnShowGrid = std::move(show);
    }
    void SetShowTips(std::function<void()> show) { m_pfnShowTips = std::move(show); }
    // Where the input-method menu reads the installed layouts.
    KeyboardLayouts& Layouts() { return m_layouts; }

protected:
    bool OnInitDialog() override;
    void OnTimer(plat::ui::UINT id) override;

private:
    CTest4Dlg(roadkit::DialogRoadHost* road, CTestPlayDlg* stage);
    void UpdateControls();
    // Hands the paper in once: the stage records its question, the exam lock goes, the result
    // page takes the paper and the panel goes.
    void HandIn(bool remove_banners);

    std::string m_strLeftTime = "剩余50分钟";
    std::string m_strTmText;
    int m_nCurTM = 1;
    std::int64_t m_tmEnd = 0;
    CTest* m_pTest = nullptr;
    bool m_bShowHelp = true;
    std::function<void(const std::string&)> m_pfnShowGrid;
    std::function<void()> m_pfnShowTips;
    KeyboardLayouts m_layouts = KeyboardLayouts::Installed();
    roadkit::DialogRoadHost* m_pRoad;
    CTestPlayDlg* m_pStage;
    bool m_bHandedIn = false;
    plat::ui::Edit* m_pText = nullptr;
    plat::ui::Window* m_pLeftTime = nullptr;
    plat::ui::Button* m_pFavorite = nullptr;
    plat::ui::Button* m_pHint = nullptr;
    plat::ui::Button* m_pSlide = nullptr;
    plat::ui::ProgressBar* m_pProgress = nullptr;
};
