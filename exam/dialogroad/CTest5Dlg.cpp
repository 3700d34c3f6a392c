/*
 * Ends an exam attempt by scoring the paper, storing the attempt and showing the result as a page
 * written to disk. Open makes the window, whose OnInitDialog calls Record and then writes and
 * loads .testresult.htm; if the window cannot be made, Open calls Record itself, and m_bRecorded
 * keeps the two paths from storing the attempt twice. The buttons in the page are matched by
 * element id, and both leave by closing the page and passing control to the road.
 */
#include "exam/dialogroad/CTest5Dlg.h"

#include <memory>
#include <string>
#include <vector>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/AttemptRecorder.h"
#include "exam/HandInSums.h"
#include "exam/TestResultPage.h"
#include "pages/PageWriter.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "roadkit/DialogPracticeStart.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

// Lies in the range above WM_APP that is left to applications, so it cannot be taken for a system
// message.
constexpr ui::UINT kDestroyLater = ui::WM_APP + 0x3F0;

ui::DialogTemplate ResultTemplate() {
    return {.id = CTest5Dlg::kTemplateId, .width_du = 501, .height_du = 351, .style = ui::WS_CHILD};
}

}  // namespace

CTest5Dlg::CTest5Dlg(roadkit::DialogRoadHost* road) : HtmlDialog(ResultTemplate()), m_pRoad(road) {
    m_events.OnId("ButtonReview", [this](const html::ElementRef&) { return OnButtonReview(); })
        .OnId("ButtonExit", [this](const html::ElementRef&) { return OnButtonExit(); });
}

CTest5Dlg* CTest5Dlg::Open(roadkit::DialogRoadHost* road, CTest* paper, ui::Window* owner) {
    auto result = std::make_unique<CTest5Dlg>(road);
    result->m_pTest = paper;
    if (!result->CreateDialog(owner)) {
        // No page, but the attempt is kept (unless its start recorded it already).
        result->Record(owner != nullptr ? owner->GetSafeHwnd() : Globals::s_hMainWnd);
        return nullptr;
    }
    // Only a page that was made frees itself: one whose window went while it was being made
    // is freed here.
    result->m_bFreeWithWindow = true;
    return result.release();
}

void CTest5Dlg::PostNcDestroy() {
    // False while the window is being made and for a page built directly, whose owner frees it;
    // deleting here would then free it twice.
    if (m_bFreeWithWindow) {
        delete this;
    }
}

void CTest5Dlg::Close() {
    if (m_bFreeWithWindow) {
        // Hidden at once, so the page is off the screen while the posted message waits its turn.
        ShowWindow(ui::SW_HIDE);
        PostMessage(kDestroyLater);
    } else {
        DestroyWindow();
    }
}

ui::LRESULT CTest5Dlg::WindowProc(ui::Message& msg) {
    if (msg.message == kDestroyLater) {
        DestroyWindow();  // frees the page
        return 0;
    }
    return HtmlDialog::WindowProc(msg);
}

bool CTest5Dlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    if (m_pTest == nullptr) {
        return true;
    }
    CTest& paper = *m_pTest;
    // The attempt is recorded before the page is written: a page that cannot be made loses
    // no result.
    const exam::HandInSums sums = Record(GetSafeHwnd());

    PageWriter page(".testresult.htm");
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return true;
    }
    page.Line(exam::TestResultPage(paper, sums, saved));
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return true;
    }
    Navigate(page.path().string());
    return true;
}

exam::HandInSums CTest5Dlg::Record(ui::Hwnd parent) {
    if (m_pTest == nullptr || m_bRecorded) {
        // A repeated call adds the sums up again but stores nothing; without a paper they are
        // empty.
        return m_pTest != nullptr ? exam::SumHandIn(*m_pTest) : exam::HandInSums{};
    }
    m_bRecorded = true;
    CTest& paper = *m_pTest;
    const exam::HandInSums sums = exam::SumHandIn(paper);
    for (int missing : sums.missing) {
        ui::MessageBox(parent, "题目" + std::to_string(missing) + "不存在", "", ui::MB_OK);
    }
    CTestRecord& record = exam::RecordAttempt(paper, paper.m_tEnd, sums.stored);
    for (int id : sums.wrong) {
        record.AddWrong(id);
    }
    // The wrong answers and the results are written in one transaction, so that the stored attempt
    // does not end up with one set of rows and not the other.
    Globals::ExecuteInOneTransaction([&] {
        exam::InsertWrongRows(paper, sums.wrong, paper.m_tEnd);
        exam::InsertResultRows(paper);
    });
    Globals::saveTestStatus();
    return sums;
}

int CTest5Dlg::OnButtonExit() {
    // Copied first, so that no member is read once Close has begun to take the page down.
    roadkit::DialogRoadHost* road = m_pRoad;
    Close();
    if (road != nullptr) {
        road->ReturnToOrigin(roadkit::ORIGIN_EXAMHALL);
    }
    return 0;
}

int CTest5Dlg::OnButtonReview() {
    std::vector<CTM*> not_done;
    if (m_pTest != nullptr) {
        for (const auto& slot : m_pTest->m_arrTestTM) {
            // The panel sets the flag to 0 when the exam starts, so flags of 1, 0 and 0 collect
            // the second and third questions. Slots without a record are passed over.
            if (CTM* tm = slot ? slot->m_pTM : nullptr; tm != nullptr && tm->m_bDoneInTest <= 0) {
                not_done.push_back(tm);
            }
        }
    }
    roadkit::DialogRoadHost* road = m_pRoad;
    Close();
    roadkit::StartDialogPractice(road, not_done, "", {roadkit::ORIGIN_EXAMHALL, true});
    return 0;
}
