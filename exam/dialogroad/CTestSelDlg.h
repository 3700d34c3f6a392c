#pragma once
// The exam panel's question chooser: 40 numbered buttons in four rows of ten and 返回. A number
// closes the chooser and sends the panel to that question; 返回 only closes it. Numbers above
// the paper's slots are greyed.

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Dialog.h"

class CTestSelDlg : public plat::ui::Dialog {
public:
    static constexpr int kTemplateId = 163;
    static constexpr int kButtons = 40;
    enum : int {
        IDC_BACK = 1118,
        IDC_FIRST = 1119,  // the button of question n is IDC_BACK + n
    };

    // `goto_question` sends the panel to a question (none: the numbers only close the chooser;
    // see CTest4Dlg::GotoQuestionHook); `slots` is the paper's number of questions.
    explicit CTestSelDlg(std::function<void(int)> goto_question = {}, int slots = kButtons);
    ~CTestSelDlg() override;

    // The button of question n: the chooser closes, then the panel goes to n.
    void OnSelectN(int n);

protected:
    bool OnInitDialog() override;
    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override;

private:
    std::function<void(int)> m_pfnGotoQuestion;
    int m_nSlots;
    std::vector<std::unique_ptr<plat::ui::Window>> m_buttons;
};
