// Dragging a picture from a source rectangle to a target rectangle, and rubber-band drawing
// from a start point to an end point.

#include <filesystem>

#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "platform/base/Paths.h"
#include "platform/ui/Api.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "questions/text/RubberBandOverlay.h"
#include "questions/text/TableQuestion.h"

using questions::ActionKind;
using questions::TableAction;

namespace {

// Takes the first row in table order and does not test the row's state condition, so a second Drop
// or Draw row on the same frame is not reached through here. The pointer leads into the table and
// is good only while the table stays unchanged.
const TableAction* RowOf(const questions::QuestionTable& table, int frame, ActionKind kind) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.kind == kind) {
            return &action;
        }
    }
    return nullptr;
}

}  // namespace

// ---- Drag ----

void TableQuestion::BuildDrag(CFrame* frame, const questions::DragSetup& setup) {
    m_bDragging = false;
    m_pDragImage = std::make_unique<plat::ui::ImageList>();
    m_pDragImage->Create(setup.cx, setup.cy, true);
    // The picture is a file of the installation, in the question's folder of the program
    // folder; a missing one leaves the list empty and the drag runs without a picture.
    if (std::optional<std::filesystem::path> file =
            plat::paths::ResolveRelative(Globals::s_strExePath, m_table.DragPicture())) {
        if (std::shared_ptr<plat::gfx::Bitmap> picture = Globals::LoadBitmapFile(file->string())) {
            m_pDragImage->Add(*picture, plat::RGB(255, 255, 255));
        }
    }
    // Each frame slot holds one callback. BuildMenu and BuildDrawing write the press slot too, so
    // on a frame with several of these setups the one installed last takes the press.
    frame->m_pfnOnLButtonDown = [this](CFrame*) { OnFrameBeginDrag(); };
    frame->m_pfnOnMouseMove = [this](CFrame*) { OnFrameDragMove(); };
    frame->m_pfnOnLButtonUp = [this](CFrame*) { OnFrameDrop(); };
}

void TableQuestion::OnFrameBeginDrag() {
    if (!IsCurrent()) {
        return;
    }
    const TableAction* drop = RowOf(m_table, m_nCurFrame, ActionKind::Drop);
    std::optional<plat::Point> p = CursorOnFrame();
    // A press outside the source rectangle leaves m_bDragging false, which makes the move and
    // release callbacks of that gesture do nothing.
    if (drop == nullptr || !p || !drop->rect.Contains({p->x, p->y})) {
        return;
    }
    CFrame* frame = FrameRecord(m_nCurFrame)->m_pFrame;
    m_bDragging = true;
    // While the demo runs, the button state is also kept in this global; OnFrameDrop sets it back
    // to 0.
    if (Globals::s_bDemoRunning.load() != 0) {
        Globals::s_nDemoMouseKeys = static_cast<std::int32_t>(plat::ui::MK_LBUTTON);
    }
    // The drag is already marked as begun, so a failed BeginDrag costs only the picture and the
    // drop is still judged. The hot spot {0, 0} puts the picture's top-left corner at the pointer.
    if (m_pDragImage != nullptr && m_pDragImage->BeginDrag(0, {0, 0})) {
        plat::ui::ImageList::DragEnter(frame->GetSafeHwnd(), *p);
    }
    // With the capture, a release outside the window still reaches OnFrameDrop; without it
    // m_bDragging could stay set after the button is up.
    plat::ui::SetCapture(frame->GetSafeHwnd());
}

void TableQuestion::OnFrameDragMove() {
    if (!IsCurrent() || !m_bDragging) {
        return;
    }
    if (std::optional<plat::Point> p = CursorOnFrame()) {
        plat::ui::ImageList::DragMove(*p);
    }
}

void TableQuestion::OnFrameDrop() {
    if (!IsCurrent() || !m_bDragging) {
        return;
    }
    std::optional<plat::Point> p = CursorOnFrame();
    // Cleared before the capture goes, so a callback run by the release already finds the drag
    // over.
    m_bDragging = false;
    plat::ui::ReleaseCapture();
    if (Globals::s_bDemoRunning.load() != 0) {
        Globals::s_nDemoMouseKeys = 0;
    }
    // The picture must be gone before Accept, which can move the question to another frame while
    // the drag is still tied to this window.
    EndDragPicture();
    const TableAction* drop = RowOf(m_table, m_nCurFrame, ActionKind::Drop);
    // The press was tested against `rect`, the release is tested against `target`. A miss records
    // nothing, and the learner can drag again.
    if (drop != nullptr && p && drop->target.Contains({p->x, p->y})) {
        Accept(*drop);
    }
}

// The drag state is static, shared by all picture lists, so it is asked whether a picture drag is
// under way at all. After a drag without a picture this does nothing.
void TableQuestion::EndDragPicture() {
    const plat::ui::DragImage& state = plat::ui::ImageList::GetDragState();
    if (state.dragging) {
        plat::ui::ImageList::DragLeave(state.lock);
        plat::ui::ImageList::EndDrag();
    }
}

// ---- Drawing ----

void TableQuestion::BuildDrawing(CFrame* frame, int n) {
    frame->m_pfnOnLButtonDown = [this](CFrame*) { OnFrameBeginDraw(); };
    const questions::FrameSetup* setup = m_table.SetupOf(n);
    if (setup == nullptr || !setup->draw_cursor_guidance) {
        return;
    }
    // Cursor guidance: the cross shows while the pointer is near the start point.
    frame->m_pfnOnMouseMove = [this](CFrame* wnd) {
        const TableAction* draw = RowOf(m_table, m_nCurFrame, ActionKind::Draw);
        std::optional<plat::Point> p = CursorOnFrame();
        if (!IsCurrent() || draw == nullptr || !p) {
            return;
        }
        const bool near = questions::HitRect::Around(draw->start, 20).Contains({p->x, p->y});
        // Set on every move in both directions, so the cross turns back into the arrow when the
        // pointer leaves the start area.
        wnd->SetClassCursor(near ? plat::ui::CursorShape::Cross : plat::ui::CursorShape::Arrow);
    };
}

void TableQuestion::OnFrameBeginDraw() {
    if (!IsCurrent()) {
        return;
    }
    const TableAction* draw = RowOf(m_table, m_nCurFrame, ActionKind::Draw);
    std::optional<plat::Point> p = CursorOnFrame();
    if (draw == nullptr || !p || !draw->StartArea().Contains({p->x, p->y})) {
        return;
    }
    const questions::FrameSetup* setup = m_table.SetupOf(m_nCurFrame);
    const auto shape = draw->shape == questions::DrawnShape::Line
                           ? RubberBandOverlay::Shape::Line
                           : RubberBandOverlay::Shape::Rectangle;
    const int frame = m_nCurFrame;
    // The overlay's callback can run after this question is gone. It holds a bare `this`, so it
    // must test the weak pointer before touching any member.
    std::weak_ptr<int> alive = m_alive;
    // The overlay gets the table's start point, not the pointer's place: a press a few pixels off
    // still starts the shape at the exact point.
    RubberBandOverlay* overlay = RubberBandOverlay::Start(
        FrameRecord(frame)->m_pFrame, shape, {draw->start.x, draw->start.y}, [this, alive] {
            if (!alive.expired()) {
                std::optional<plat::Point> end = CursorOnFrame();
                m_pDraw = nullptr;
                // With no pointer the end becomes a far-off point, so OnDrawDone still runs and
                // treats it like an end in the wrong place.
                OnDrawDone(end.value_or(plat::Point{-10000, -10000}));
            }
        });
    if (overlay == nullptr) {
        return;
    }
    // The point {0, 0} stands for no target, so a target in that very corner cannot be given.
    if (setup != nullptr && setup->draw_target != questions::Point{}) {
        overlay->m_ptTarget = {setup->draw_target.x, setup->draw_target.y};
    }
    // An earlier overlay still open (its button-up came elsewhere) ends unjudged.
    if (m_pDraw != nullptr) {
        RubberBandOverlay* old = m_pDraw;
        m_pDraw = nullptr;
        old->Cancel();
    }
    // Stored only after the earlier overlay is cancelled, so whatever that does to m_pDraw cannot
    // wipe out the new pointer.
    m_pDraw = overlay;
}

void TableQuestion::OnDrawDone(plat::Point p) {
    if (!IsCurrent()) {
        return;
    }
    const TableAction* draw = RowOf(m_table, m_nCurFrame, ActionKind::Draw);
    if (draw == nullptr) {
        return;
    }
    // A non-zero s_bStrict accepts any end point; otherwise the end must lie in the row's end
    // area.
    if (draw->EndArea().Contains({p.x, p.y}) || Globals::s_bStrict != 0) {
        const questions::FrameSetup* setup = m_table.SetupOf(m_nCurFrame);
        // The cursor is reset before Accept, while m_nCurFrame still names the frame that was
        // drawn on.
        if (setup != nullptr && setup->draw_cursor_guidance) {
            FrameRecord(m_nCurFrame)->m_pFrame->SetClassCursor(plat::ui::CursorShape::Arrow);
        }
        Accept(*draw);
    }
}
