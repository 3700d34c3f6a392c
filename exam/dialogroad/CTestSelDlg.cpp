/*
 * Lays out a grid of buttons whose ids encode their numbers, so one range check in OnCommand
 * serves them all. A click becomes a number by subtracting IDC_BACK and reaches the owner through
 * the callback given to the constructor.
 */
#include "exam/dialogroad/CTestSelDlg.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate ChooserTemplate() {
    return {
        .id = CTestSelDlg::kTemplateId, .width_du = 166, .height_du = 94, .style = ui::WS_POPUP};
}

// One top edge per row of ten, so raising kButtons above 40 needs another entry here.
constexpr int kRowsY[] = {3, 21, 39, 58};
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;

}  // namespace

CTestSelDlg::CTestSelDlg(std::function<void(int)> goto_question, int slots)
    : Dialog(ChooserTemplate()), m_pfnGotoQuestion(std::move(goto_question)), m_nSlots(slots) {}

CTestSelDlg::~CTestSelDlg() = default;

bool CTestSelDlg::OnInitDialog() {
    const auto add = [this](int id, const std::string& text, const plat::Rect& du) {
        auto button = std::make_unique<ui::Button>();
        button->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_PUSHBUTTON | ui::WS_TABSTOP,
                       ui::DialogTemplate::MapDialogRect(du), text, id);
        // The vector owns the buttons; the pointer returned stays good when it grows, as only the
        // unique_ptrs move.
        m_buttons.push_back(std::move(button));
        return m_buttons.back().get();
    };
    for (int n = 1; n <= kButtons; ++n) {
        // Button 23 falls in column 2 of row 2, counted from 0: x = 3 + 2 * 16 = 35, y = 39.
        const int x = 3 + ((n - 1) % 10) * kButtonWidth;
        const int y = kRowsY[(n - 1) / 10];
        ui::Window* button =
            add(IDC_BACK + n, std::to_string(n), {x, y, x + kButtonWidth, y + kButtonHeight});
        button->EnableWindow(n <= m_nSlots);
    }
    add(IDC_BACK, "返回", {67, 76, 99, 90});
    return true;
}

void CTestSelDlg::OnSelectN(int n) {
    OnOK();
    // Checked again because this method is public and can be called without a greyed button in the
    // way.
    if (n >= 1 && n <= m_nSlots && m_pfnGotoQuestion) {
        m_pfnGotoQuestion(n);
    }
}

bool CTestSelDlg::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam) {
    const int id = ui::LOWORD(wParam);
    if (ui::HIWORD(wParam) == ui::BN_CLICKED && id >= IDC_BACK && id <= IDC_BACK + kButtons) {
        if (id == IDC_BACK) {
            OnOK();
        } else {
            OnSelectN(id - IDC_BACK);
        }
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}
