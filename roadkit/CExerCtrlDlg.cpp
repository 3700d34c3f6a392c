/*
 * Builds the panel from a table of controls and turns its clicks into moves through a list of
 * question pointers. Each move ends in SelectQuestion, which sets the current number, refreshes
 * the caption and text and posts the number to the player, whose window procedure starts the
 * question. The list has to be filled with AddQuestion first, because a number outside it is
 * ignored. The hint setting goes from the tick box through ReadControls to the member, and from
 * there to the player and the live question. OnReturn ends the practice and finally the panel
 * itself.
 */
#include "roadkit/CExerCtrlDlg.h"

#include <mutex>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/LiveQuestion.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate PanelTemplate() {
    return {
        .id = CExerCtrlDlg::kTemplateId, .width_du = 191, .height_du = 141, .style = ui::WS_POPUP};
}

constexpr std::uint32_t kPush = ui::BS_PUSHBUTTON | ui::WS_TABSTOP;

const roadkit::PanelControl kControls[] = {
    {CExerCtrlDlg::IDC_PREV, "上一题", {1, 2, 30, 16}, kPush},
    {CExerCtrlDlg::IDC_NEXT, "下一题", {31, 2, 60, 16}, kPush},
    {CExerCtrlDlg::IDC_REDO, "重做本题", {61, 2, 97, 16}, kPush},
    {CExerCtrlDlg::IDC_SELECT, "选题", {100, 2, 130, 16}, kPush},
    {CExerCtrlDlg::IDC_FAVORITE, "收藏本题", {135, 2, 188, 16}, kPush},
    {CExerCtrlDlg::IDC_TMDESC,
     "",
     {1, 19, 188, 101},
     ui::ES_MULTILINE | ui::ES_READONLY | ui::WS_VSCROLL},
    {CExerCtrlDlg::IDC_HINT, "手把手提示", {5, 104, 49, 118}, kPush},
    {CExerCtrlDlg::IDC_AUTOSHOW, "自动显示", {57, 106, 103, 116}, ui::BS_AUTOCHECKBOX},
    {CExerCtrlDlg::IDC_RETURN, "返回", {137, 104, 176, 118}, kPush},
    {CExerCtrlDlg::IDC_SLIDE, "全程演示", {5, 122, 48, 136}, kPush},
    {CExerCtrlDlg::IDC_IME, "输入法", {137, 122, 176, 136}, kPush},
};

// The fallback is text because it goes through the same conversion as a stored value.
int Setting(const char* key, const char* def) {
    return plat::AtoI(plat::ReadIniString(Globals::PathOf("cfg.ini"), "ExerPlay", key, def, 64));
}

}  // namespace

CExerCtrlDlg::CExerCtrlDlg(roadkit::DialogRoadHost* road)
    : QuestionPanel(PanelTemplate()), m_pRoad(road) {
    // The player reads the same three keys from the same section, so both start out alike;
    // afterwards OnAutoShow copies a changed tick to the player.
    m_bAutoNext = Setting("AutoNext", "0") != 0;
    m_bAutoHelp = Setting("AutoHelp", "0") != 0;
    m_nSlideInterval = Setting("SlideInterval", "5");
    OnClick(IDC_PREV, [this] { OnPrev(); });
    OnClick(IDC_NEXT, [this] { OnNext(); });
    OnClick(IDC_REDO, [this] { OnRedo(); });
    OnClick(IDC_RETURN, [this] { OnReturn(); });
    OnClick(IDC_SELECT, [this] { OnSelectTM(); });
    OnClick(IDC_HINT, [this] { OnHint(); });
    OnClick(IDC_AUTOSHOW, [this] { OnAutoShow(); });
    OnClick(IDC_SLIDE, [this] { OnSlide(); });
    OnClick(IDC_FAVORITE, [] {});  // 收藏本题 and 输入法 do nothing here
    OnClick(IDC_IME, [] {});
}

CExerCtrlDlg::~CExerCtrlDlg() = default;

CExerCtrlDlg* CExerCtrlDlg::Create(roadkit::DialogRoadHost* road, ui::Window* parent) {
    return Made(new CExerCtrlDlg(road), parent);
}

bool CExerCtrlDlg::OnInitDialog() {
    CreateControls(kControls,
                   [this](const roadkit::PanelControl& c) -> std::unique_ptr<ui::Window> {
                       // The id decides the class of control: the description is an Edit and the
                       // rest are Buttons, the tick box too, which differs only by its style in
                       // the table.
                       if (c.id == IDC_TMDESC) {
                           auto edit = std::make_unique<ui::Edit>();
                           // Kept before ownership passes to the caller; the pointer does not own
                           // the control.
                           m_pDesc = edit.get();
                           return edit;
                       }
                       auto button = std::make_unique<ui::Button>();
                       if (c.id == IDC_AUTOSHOW) {
                           m_pAutoShow = button.get();
                       }
                       return button;
                   });
    // Has to follow the creation: until then both control pointers are null and nothing would be
    // filled in.
    UpdateControls();
    return true;
}

void CExerCtrlDlg::UpdateControls() {
    if (m_pDesc != nullptr) {
        m_pDesc->SetWindowText(m_strTmDesc);
    }
    if (m_pAutoShow != nullptr) {
        m_pAutoShow->SetCheck(m_bAutoHelp ? 1 : 0);
    }
}

void CExerCtrlDlg::ReadControls() {
    // Only the tick is read back, since the description is read-only and cannot differ from its
    // member.
    if (m_pAutoShow != nullptr) {
        m_bAutoHelp = m_pAutoShow->GetCheck() != 0;
    }
}

void CExerCtrlDlg::SelectQuestion(int n) {
    // An empty list makes the upper bound 0, so every number is refused. This also makes OnRedo do
    // nothing while m_nCurTM is still 0.
    if (n < 1 || n > static_cast<int>(m_arrTM.size())) {
        return;
    }
    m_nCurTM = n;
    SetWindowText("第" + std::to_string(n) + "题");
    const CTM* tm = m_arrTM[static_cast<std::size_t>(n - 1)];
    // A null entry still becomes the current question, with its caption but an empty text.
    m_strTmDesc = tm != nullptr ? tm->m_strNumber + tm->m_strDesc : std::string();
    UpdateControls();
    if (CExerPlayDlg* player = m_pRoad != nullptr ? m_pRoad->ExerPlayPage() : nullptr) {
        // Posted, so the player starts the question from its own message handling after this call
        // has returned. The range check keeps n from being 0, which the player takes as a request
        // to move on. The player looks n up in its own list, so both lists must hold the same
        // questions in the same order.
        player->PostMessage(WM_QUESTION_DONE, static_cast<ui::WPARAM>(n), 0);
    }
}

void CExerCtrlDlg::OnPrev() {
    // Questions count from 1, so a result of 0 means there is no question to move to.
    if (const int n = StepQuestion(m_nCurTM, static_cast<int>(m_arrTM.size()), -1)) {
        SelectQuestion(n);
    }
}

void CExerCtrlDlg::OnNext() {
    if (const int n = StepQuestion(m_nCurTM, static_cast<int>(m_arrTM.size()), +1)) {
        SelectQuestion(n);
    }
}

void CExerCtrlDlg::OnRedo() {
    // Selecting the same number again makes the player close the live question and create it anew.
    SelectQuestion(m_nCurTM);
}

void CExerCtrlDlg::OnSelectTM() {
    if (m_pRoad != nullptr) {
        m_pRoad->ShowQuestionChooser(*this);
    }
}

void CExerCtrlDlg::OnHint() {
    roadkit::ToggleStepHints();
}

void CExerCtrlDlg::OnAutoShow() {
    // The box switches itself before the click arrives, so its state is read here instead of
    // flipping the member.
    ReadControls();
    if (CExerPlayDlg* player = m_pRoad != nullptr ? m_pRoad->ExerPlayPage() : nullptr) {
        // The player hands this to the next question it creates; the live one already exists and
        // needs its own flag set below.
        player->m_bAutoHelp = m_bAutoHelp;
    }
    if (CFrameMgr* q = Globals::s_pFrameMgr) {
        q->m_bAutoHint = m_bAutoHelp ? 1 : 0;
    }
}

void CExerCtrlDlg::OnShowCandidateInfo() {
    ui::MessageBox(GetSafeHwnd(), "考试时显示考生信息");
}

void CExerCtrlDlg::OnSlide() {
    CExerPlayDlg* player = m_pRoad != nullptr ? m_pRoad->ExerPlayPage() : nullptr;
    if (Globals::s_bDemoRunning != 0 || player == nullptr) {
        return;
    }
    // It plays from the frame the question is on, for the player's window; the player shows
    // the panel again when it ends.
    if (StartDemoThread(player, 0)) {
        // Hidden only when the thread has started, because the panel comes back with the message
        // that ends a demonstration.
        ShowWindow(ui::SW_HIDE);
    }
}

void CExerCtrlDlg::OnReturn() {
    roadkit::CloseLiveQuestion();
    if (m_pRoad != nullptr) {
        m_pRoad->RestoreHomePage();
        if (CExerPlayDlg* player = m_pRoad->ExerPlayPage()) {
            player->ShowWindow(ui::SW_HIDE);
        }
        m_pRoad->ReturnToOrigin(m_nOrigin);
    }
    {
        // The block limits the lock to the flag, so the calls that follow run without it.
        std::lock_guard lock(Globals::s_csReview);
        Globals::s_bReviewRunning = 0;
    }
    if (m_pRoad != nullptr) {
        m_pRoad->ExerCtrlGone(this);
    }
    // This runs inside a click handler of the panel's own button, and the panel is freed with its
    // window, so the destruction is put off until the handler is done.
    DestroyLater();
}
