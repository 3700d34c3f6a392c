/*
 * Takes the learner from a list page into a practice: the questions are loaded into the player,
 * the main window is resized, and the player and optional control panel are placed from the
 * screen's and the panel's sizes. The review flag in Globals is taken first and stays set after a
 * successful start. The player is filled before GotoQuestion, and the panel is made before
 * PlacePlayer, which needs its size.
 */
#include "roadkit/DialogPracticeStart.h"

#include <mutex>

#include "app/Globals.h"
#include "platform/ui/Api.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "roadkit/CExerCtrlDlg.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/DialogLayout.h"
#include "roadkit/DialogLists.h"

namespace ui = plat::ui;

namespace roadkit {

namespace {

// Clears the flag under the same mutex that is held when it is set. Only a refused start comes
// here.
void ReleaseReviewLock() {
    std::lock_guard lock(Globals::s_csReview);
    Globals::s_bReviewRunning = false;
}

}  // namespace

int StartDialogPractice(DialogRoadHost* road, const std::vector<CTM*>& list, const std::string& seq,
                        const DialogStart& how) {
    if (how.review_lock) {
        if (Globals::s_bReviewRunning) {
            return 1;
        }
        std::lock_guard lock(Globals::s_csReview);
        Globals::s_bReviewRunning = true;
    }
    CExerPlayDlg* player = road != nullptr ? road->ExerPlayPage() : nullptr;
    if (list.empty() || player == nullptr) {
        // Refused before the main window changes; without a player there is nothing to show.
        ui::MessageBox(Globals::s_hMainWnd, how.empty_text, "", ui::MB_OK);
        // Without this the flag would stay set after a refusal, and the next start with
        // review_lock would return 1.
        if (how.review_lock) {
            ReleaseReviewLock();
        }
        return 0;
    }
    road->ResizeTo800x600();
    player->ClearList();
    for (CTM* tm : list) {
        player->AddQuestion(tm);
    }
    // The list is not empty here, so the result is a valid 1-based position.
    const int start = StartNumber(seq, static_cast<int>(list.size()));
    player->GotoQuestion(start);
    road->ShowLeftPage(false);
    road->ShowOnly(player);
    player->Invalidate();
    player->m_nOrigin = how.player_origin;

    const plat::Size screen{ui::GetSystemMetrics(ui::SM_CXSCREEN),
                            ui::GetSystemMetrics(ui::SM_CYSCREEN)};
    CExerCtrlDlg* panel =
        how.review_lock ? CExerCtrlDlg::Create(road, &road->MainWindow()) : nullptr;
    // Without a panel the size is empty, and the player is placed as if nothing stood beside it.
    const plat::Size panel_size = panel != nullptr ? panel->GetWindowRect().Size() : plat::Size{};
    const PlayerPlaces places = PlacePlayer(screen, panel_size);
    if (panel != nullptr) {
        road->SetExerCtrl(panel);
        panel->m_nOrigin = ORIGIN_UNITSTUDY;  // its 返回 goes to unit study, whoever started it
        for (CTM* tm : list) {
            panel->AddQuestion(tm);
        }
        panel->SetWindowPos(ui::ZOrder::TopMost, places.panel.x, places.panel.y, panel_size.cx,
                            panel_size.cy, ui::SWP_SHOWWINDOW);
        panel->SelectQuestion(start);  // the player goes to it once more
    }
    player->SetWindowPos(ui::ZOrder::Top, places.player.left, places.player.top,
                         places.player.Width(), places.player.Height(),
                         ui::SWP_SHOWWINDOW | ui::SWP_NOZORDER);
    road->ShowOnly(player);
    road->PlaceBanners();
    return 0;
}

}  // namespace roadkit
