/*
 * Opens the questions of a paper one at a time inside a black child panel. OnNext and OnPrev get a
 * target number from StepQuestion, OnRedo reuses the current one, and all three go through
 * LoadQuestion, which moves m_nCurTM and swaps the live question. The paper is borrowed and read
 * on each call, so it must outlive the panel.
 */
#include "exam/dialogroad/CTest3Dlg.h"

#include <memory>

#include "app/CTest.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "roadkit/LiveQuestion.h"

namespace ui = plat::ui;

namespace {

constexpr plat::Color kBlack = plat::RGB(0, 0, 0);

ui::DialogTemplate SecondPanelTemplate() {
    return {.id = CTest3Dlg::kTemplateId, .width_du = 501, .height_du = 322, .style = ui::WS_CHILD};
}

}  // namespace

CTest3Dlg::CTest3Dlg() : NativePanel(SecondPanelTemplate()) {}

CTest3Dlg* CTest3Dlg::Create(CTest* paper, ui::Window* parent) {
    auto* panel = new CTest3Dlg();
    panel->m_pTest = paper;
    return Made(panel, parent);
}

bool CTest3Dlg::OnInitDialog() {
    m_brush = plat::gfx::Brush::Solid(kBlack);
    SetBackgroundColor(kBlack);
    return true;
}

ui::LRESULT CTest3Dlg::WindowProc(ui::Message& msg) {
    switch (msg.message) {
        case ui::WM_CTLCOLOREDIT:
        case ui::WM_CTLCOLORSTATIC:
        case ui::WM_CTLCOLORBTN:
        case ui::WM_CTLCOLORLISTBOX:
            // The base still handles the message, but its result is dropped. The answer is the
            // address of m_brush, so that member must live as long as the controls do.
            NativePanel::WindowProc(msg);
            return reinterpret_cast<ui::LRESULT>(&m_brush);  // everything on black
        default:
            return NativePanel::WindowProc(msg);
    }
}

int CTest3Dlg::SlotCount() const {
    return m_pTest != nullptr ? static_cast<int>(m_pTest->m_arrTestTM.size()) : 0;
}

void CTest3Dlg::LoadQuestion(int n) {
    // Numbers are 1-based and slots 0-based: n = 1 reads slot 0. Without a paper SlotCount() is 0,
    // which refuses each n before m_pTest is touched.
    if (n < 1 || n > SlotCount()) {
        return;
    }
    CTestTM* slot = m_pTest->m_arrTestTM[static_cast<std::size_t>(n - 1)].get();
    if (slot == nullptr || slot->m_pTM == nullptr) {
        return;
    }
    slot->m_nState = TESTTM_OPENED;
    m_nCurTM = n;
    roadkit::CloseLiveQuestion();  // its visit row first
    if (std::unique_ptr<CFrameMgr> q = CreateQuestion(this, 20, 55, 1, slot->m_nTMID)) {
        roadkit::MakeLiveQuestion(std::move(q), {this, nullptr, false})->FirstFrame();
    }
}

void CTest3Dlg::OnNext() {
    if (m_pTest == nullptr) {
        return;
    }
    // A result of 0 means no move, so the live question stays as it is.
    if (const int n = StepQuestion(m_nCurTM, SlotCount(), +1)) {
        LoadQuestion(n);
    }
}

void CTest3Dlg::OnPrev() {
    if (m_pTest == nullptr) {
        return;
    }
    if (const int n = StepQuestion(m_nCurTM, SlotCount(), -1)) {
        LoadQuestion(n);
    }
}

void CTest3Dlg::OnRedo() {
    LoadQuestion(m_nCurTM);
}
