#include "questions/text/TableQuestion.h"

#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/GetSimCursorPos.h"
#include "platform/ui/Api.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/VirtualKeys.h"
#include "questions/text/BuiltinTables.h"
#include "questions/text/ContextPopupMenu.h"
#include "questions/text/PressPlace.h"
#include "questions/text/RubberBandOverlay.h"
#include "simshell/CMenu_OrvixOfficeMain.h"

using questions::ActionKind;
using questions::TableAction;

namespace {

// How long the demonstration shows a context menu before taking its item: less than the pause
// after its right click, so the item moves the question before the next step.
constexpr int kDemoMenuMs = 250;

questions::QuestionTable TableOf(int id) {
    if (const questions::QuestionTable* table = BuiltinQuestionTables().Find(id)) {
        return *table;
    }
    questions::QuestionTable empty;
    empty.id = id;
    empty.empty_template = true;
    return empty;
}

}  // namespace

TableQuestion::TableQuestion(int id) : TableQuestion(TableOf(id)) {}

bool TableQuestion::Judges(int id) {
    const questions::QuestionTable* table = BuiltinQuestionTables().Find(id);
    return table != nullptr && !table->empty_template;
}

TableQuestion::TableQuestion(questions::QuestionTable table) : m_table(std::move(table)) {}

TableQuestion::~TableQuestion() {
    m_alive.reset();
    EndDragPicture();
    if (m_pDraw != nullptr) {
        m_pDraw->Cancel();  // the overlay deletes itself
        m_pDraw = nullptr;
    }
}

void TableQuestion::InstallFrameHandlers(int n) {
    if (n < 1 || n > FrameRecordCount()) {
        return;
    }
    CFrame* frame = FrameRecord(n)->m_pFrame;
    if (frame == nullptr) {
        return;
    }
    m_pfnOnKey = [this](UINT vk, UINT, UINT) {
        OnKey(vk);
        return 0;
    };
    frame->m_pfnOnLButtonDblClk = [this](CFrame*) { OnFrameDblClk(); };
    frame->m_pfnOnRButtonDown = [this](CFrame*) { OnFrameRightPress(); };
    frame->m_pfnOnRButtonUp = [](CFrame*) {};
    frame->m_pfnOnLButtonDown = [this](CFrame*) { OnFramePress(); };
    frame->m_pfnOnLButtonUp = [this](CFrame*) { OnFrameRelease(); };

    const questions::FrameSetup* setup = m_table.SetupOf(n);
    if (m_table.empty_template || setup == nullptr) {
        return;
    }
    for (const questions::MenuSetup& menu : setup->menus) {
        BuildMenu(frame, n, menu);
    }
    for (const questions::ControlSetup& control : setup->controls) {
        BuildControl(frame, n, control);
    }
    if (setup->drag) {
        BuildDrag(frame, *setup->drag);
    }
    if (setup->drawing) {
        BuildDrawing(frame, n);
    }
    if (setup->double_click_mode) {
        frame->m_bDblClkMode = 1;
    }
}

// ---- Judging ----

bool TableQuestion::IsCurrent() const {
    return Globals::s_pFrameMgr == this;
}

std::optional<plat::Point> TableQuestion::CursorOnFrame() const {
    CFrameInfo* record = FrameRecord(m_nCurFrame);
    if (record == nullptr || record->m_pFrame == nullptr) {
        return std::nullopt;
    }
    plat::Point p;
    GetSimCursorPos(&p);
    record->m_pFrame->ScreenToClient(&p);
    return p;
}

bool TableQuestion::ModifiersDown(unsigned modifiers) {
    using questions::Modifier;
    const auto down = [](int vk) { return plat::ui::GetKeyState(vk) < 0; };
    if ((modifiers & static_cast<unsigned>(Modifier::Ctrl)) != 0 && !down(plat::ui::VK_CONTROL)) {
        return false;
    }
    if ((modifiers & static_cast<unsigned>(Modifier::Alt)) != 0 && !down(plat::ui::VK_MENU)) {
        return false;
    }
    if ((modifiers & static_cast<unsigned>(Modifier::Shift)) != 0 && !down(plat::ui::VK_SHIFT)) {
        return false;
    }
    return true;
}

const TableAction* TableQuestion::FirstHit(ActionKind kind, plat::Point p) const {
    const questions::Point at{p.x, p.y};
    const auto open = [this, kind](const TableAction& action) {
        return action.frame == m_nCurFrame && action.kind == kind &&
               ModifiersDown(action.modifiers) && Holds(action.condition);
    };
    for (const TableAction& action : m_table.actions) {
        if (open(action) && questions::PressPlace(action).Contains(at)) {
            return &action;
        }
    }
    // A press inside the red box round a row's place counts as a press on the place: the learner
    // is told to press in the box.
    const CFrame* frame = GetCurFrameWnd();
    if (frame == nullptr) {
        return nullptr;
    }
    for (const CFigure* figure : frame->m_arrFigures) {
        if (figure->m_nKind != CFigure::kRectangle || !figure->m_rcRect.PtInRect(p)) {
            continue;
        }
        for (const TableAction& action : m_table.actions) {
            const questions::HitRect place = questions::PressPlace(action);
            const plat::Rect box = figure->m_rcRect;
            const bool overlaps = place.left < box.right && box.left <= place.right &&
                                  place.top < box.bottom && box.top <= place.bottom;
            if (open(action) && overlaps) {
                return &action;
            }
        }
    }
    return nullptr;
}

void TableQuestion::Accept(const TableAction& action, bool by_key) {
    const questions::Move move = action.move;
    RecordAndMove(action.method, [this, move, by_key] {
        switch (move.kind) {
            case questions::MoveKind::Next:
                if (by_key) {
                    NextFrame();
                } else {
                    OnNextFrame();
                }
                break;
            case questions::MoveKind::ToFrame:
                GotoFrame(move.frame);
                break;
            case questions::MoveKind::Stay:
                break;
        }
    });
}

// ---- Frame callbacks ----

void TableQuestion::OnKey(UINT vk) {
    if (!IsCurrent()) {
        return;
    }
    for (const TableAction& action : m_table.actions) {
        if (action.frame == m_nCurFrame && action.kind == ActionKind::Key &&
            static_cast<UINT>(action.vk) == vk && ModifiersDown(action.modifiers)) {
            Accept(action, true);
            return;
        }
    }
}

void TableQuestion::OnFramePress() {
    if (!IsCurrent()) {
        return;
    }
    CloseMenuBeforePress();
    if (std::optional<plat::Point> p = CursorOnFrame()) {
        if (const TableAction* hit = FirstHit(ActionKind::Press, *p)) {
            Accept(*hit);
        }
    }
}

void TableQuestion::OnFrameRelease() {
    if (!IsCurrent()) {
        return;
    }
    if (std::optional<plat::Point> p = CursorOnFrame()) {
        if (const TableAction* hit = FirstHit(ActionKind::Release, *p)) {
            Accept(*hit);
        }
    }
}

void TableQuestion::OnFrameDblClk() {
    if (!IsCurrent()) {
        return;
    }
    if (std::optional<plat::Point> p = CursorOnFrame()) {
        if (const TableAction* hit = FirstHit(ActionKind::DoubleClick, *p)) {
            Accept(*hit);
        }
    }
}

void TableQuestion::OnFrameRightPress() {
    if (!IsCurrent()) {
        return;
    }
    const int frame = m_nCurFrame;
    std::optional<plat::Point> p = CursorOnFrame();
    if (!p) {
        return;
    }
    const TableAction* hit = FirstHit(ActionKind::RightPress, *p);
    if (hit == nullptr) {
        return;
    }
    const questions::ContextMenuResource* resource = BuiltinContextMenus().Find(hit->context_menu);
    if (resource == nullptr) {
        return;
    }
    const plat::ui::Menu popup = ContextPopupMenu(*resource);
    CFrame* wnd = FrameRecord(frame)->m_pFrame;
    plat::Point at = *p;
    wnd->ClientToScreen(&at);
    const int menu_id = hit->context_menu;
    const unsigned flags = hit->popup_flags;
    std::weak_ptr<int> alive = m_alive;
    // The demonstration shows the menu and takes the row's item, before its next step.
    const bool demo = Globals::s_bDemoRunning.load() != 0;
    if (demo) {
        plat::ui::EndPopupMenuLater(wnd->GetSafeHwnd(), hit->command, kDemoMenuMs);
    }
    const int chosen = plat::ui::TrackPopupMenu(popup, flags, at.x, at.y + 1, wnd->GetSafeHwnd());
    // The menu ran a modal loop: the question may have moved on or gone meanwhile, and a
    // demonstration that ended meanwhile scores nothing.
    if (alive.expired() || !IsCurrent() || m_nCurFrame != frame || chosen == 0 ||
        (demo && Globals::s_bDemoRunning.load() == 0)) {
        return;
    }
    // The command counts for a row on the place the press was taken on: the press itself may
    // lie in the red box round that place rather than in it (`FirstHit`).
    const questions::Point pt{p->x, p->y};
    const questions::HitRect taken = questions::PressPlace(*hit);
    for (const TableAction& action : m_table.actions) {
        const questions::HitRect place = questions::PressPlace(action);
        if (action.frame == frame && action.kind == ActionKind::RightPress &&
            action.context_menu == menu_id && (place.Contains(pt) || place == taken) &&
            action.command == chosen && Holds(action.condition)) {
            Accept(action);
            return;
        }
    }
}

// ---- Menus ----

void TableQuestion::CloseMenuBeforePress() {
    for (const BuiltMenu& built : m_menus) {
        if (built.frame == m_nCurFrame && built.menu != nullptr) {
            built.menu->m_bOpen = 0;
            built.menu->CloseAll();
        }
    }
}

void TableQuestion::OnFrameClickCloseMenu(int index) {
    if (!IsCurrent()) {
        return;
    }
    if (CMenu_OrvixOfficeMain* menu = Menu(index)) {
        menu->m_bOpen = 0;
        menu->CloseAll();
    }
}

void TableQuestion::OnMenuItemClick(int index) {
    if (!IsCurrent()) {
        return;
    }
    CMenu_OrvixOfficeMain* menu = Menu(index);
    if (menu == nullptr) {
        return;
    }
    menu->m_bOpen = 0;
    menu->CloseAll();
    for (const BuiltMenu& built : m_menus) {
        if (built.index != index) {
            continue;
        }
        for (const TableAction& action : m_table.actions) {
            if (action.frame == built.frame && action.kind == ActionKind::MenuItem &&
                action.menu_index == index) {
                Accept(action);
                return;
            }
        }
    }
}

CMenu_OrvixOfficeMain* TableQuestion::Menu(int index) const {
    for (const BuiltMenu& built : m_menus) {
        if (built.index == index) {
            return built.menu;
        }
    }
    return nullptr;
}

CMenu_OrvixOfficeMain* TableQuestion::CurrentMenu() const {
    if (!IsCurrent()) {
        return nullptr;
    }
    for (const BuiltMenu& built : m_menus) {
        if (built.frame == m_nCurFrame) {
            return built.menu;
        }
    }
    return Menu(1);
}

// ---- Controls ----

plat::ui::Window* TableQuestion::Control(const questions::ControlRef& ref) const {
    for (const BuiltControl& built : m_controls) {
        if (built.ref == ref) {
            return built.wnd;
        }
    }
    return nullptr;
}

void TableQuestion::OnControlEvent(const questions::ControlRef& ref, int n) {
    if (!IsCurrent()) {
        return;
    }
    for (const TableAction& action : m_table.actions) {
        if (action.frame == n && action.IsControlTrigger() && action.trigger == ref &&
            Holds(action.condition)) {
            Accept(action);
            return;
        }
    }
}
