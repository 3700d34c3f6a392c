#pragma once
// The one question script: it runs a question table. When a frame is first shown it installs
// the frame's callbacks and builds what the frame's setup names (simulated menus, dialog
// controls, a drag, a drawing, double-click mode); each callback then reads the pointer as it
// is when the callback runs, judges the learner's action against the frame's rows in table
// order, and accepts at most one: the method is recorded first, then the question moves.
//
// Every question class (CTM1001 .. CTM1400) is this class with its own table. The callbacks act
// only while this question is the current one (Globals::s_pFrameMgr), and only on its current
// frame; an action that matches no row does nothing, silently.
//
// Ownership: menus, controls and overlays belong to the question's lists like every window made
// while it lives; the drag picture list belongs to this object.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/CFrameMgr.h"
#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"

class CFrame;
class CMenu_OrvixOfficeMain;
class RubberBandOverlay;
namespace plat::ui {
class ImageList;
}

class TableQuestion : public CFrameMgr {
public:
    // The built-in table of question `id`; a question with no table accepts nothing.
    explicit TableQuestion(int id);
    // A table of the caller's (tests, tools).
    explicit TableQuestion(questions::QuestionTable table);
    ~TableQuestion() override;

    // Whether the built-in table of question `id` judges anything: false for an empty template
    // and for an id without a table, whose frames are only shown.
    static bool Judges(int id);

    void InstallFrameHandlers(int n) override;

    const questions::QuestionTable& Table() const { return m_table; }
    // The simulated menu `index` (1 = m_pMenu, 2 = m_pMenu2) once its frame was shown, or null.
    CMenu_OrvixOfficeMain* Menu(int index) const;
    // The control the tables name ("Edit2") once its frame was shown, or null.
    plat::ui::Window* Control(const questions::ControlRef& ref) const;
    bool IsDragging() const { return m_bDragging; }
    const plat::ui::ImageList* DragImage() const { return m_pDragImage.get(); }
    RubberBandOverlay* Drawing() const { return m_pDraw; }

private:
    struct BuiltMenu {
        int index = 1;
        int frame = 0;
        CMenu_OrvixOfficeMain* menu = nullptr;
    };
    struct BuiltControl {
        questions::ControlRef ref;
        int frame = 0;
        plat::ui::Window* wnd = nullptr;
    };

    // ---- Setup (TableQuestionSetup.cpp) ----
    void BuildMenu(CFrame* frame, int n, const questions::MenuSetup& setup);
    void BuildControl(CFrame* frame, int n, const questions::ControlSetup& setup);
    void BuildDrag(CFrame* frame, const questions::DragSetup& setup);
    void BuildDrawing(CFrame* frame, int n);
    CMenu_OrvixOfficeMain* CurrentMenu() const;
    bool Triggers(const questions::ControlRef& ref, int n) const;

    // ---- Callbacks ----
    void OnKey(UINT vk);
    void OnFramePress();
    void OnFrameRelease();
    void OnFrameDblClk();
    void OnFrameRightPress();
    void OnFrameClickCloseMenu(int index);
    void OnMenuItemClick(int index);
    void OnControlEvent(const questions::ControlRef& ref, int n);

    // ---- Drag and drawing (TableQuestionDrag.cpp) ----
    void OnFrameBeginDrag();
    void OnFrameDragMove();
    void OnFrameDrop();
    void EndDragPicture();
    void OnFrameBeginDraw();
    void OnDrawDone(plat::Point p);

    // ---- Judging ----
    bool IsCurrent() const;
    // The pointer in client pixels of the current frame's window; nullopt without one.
    std::optional<plat::Point> CursorOnFrame() const;
    static bool ModifiersDown(unsigned modifiers);
    bool Holds(const questions::StateCondition& condition) const;
    // Closes the menu built on the current frame when its press closes it first.
    void CloseMenuBeforePress();
    // The first row of the current frame of `kind` whose rectangle holds `p` and whose
    // condition holds; else the first such row whose rectangle lies in a red box of the frame
    // that holds `p` (the box takes in the whole word, graphic or row the place is part of).
    const questions::TableAction* FirstHit(questions::ActionKind kind, plat::Point p) const;
    // Records the row's method on the current frame, then moves as the row says.
    void Accept(const questions::TableAction& action, bool by_key = false);

    questions::QuestionTable m_table;
    std::vector<BuiltMenu> m_menus;
    std::vector<BuiltControl> m_controls;
    std::unique_ptr<plat::ui::ImageList> m_pDragImage;
    bool m_bDragging = false;
    RubberBandOverlay* m_pDraw = nullptr;  // the drawing under way; it deletes itself
    // Expires with this object: a callback that ran a modal loop checks it before going on.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
