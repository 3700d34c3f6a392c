#include "tools/content/TableQuestionPack.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/TextFormat.h"
#include "questions/ContextMenuSet.h"
#include "questions/QuestionTableSet.h"
#include "questions/text/PressPlace.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/CommandPlaces.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/OpenFolder.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PackWriter.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PressBox.h"
#include "tools/content/TableMemo.h"
#include "tools/content/TemplateIcons.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WindowViews.h"
#include "tools/content/WriterPicture.h"

namespace fs = std::filesystem;

namespace content {

namespace {

using questions::ActionKind;
using questions::ControlKind;
using questions::TableAction;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr plat::Color kWindowFace = plat::RGB(236, 233, 216);
constexpr plat::Color kTarget = plat::RGB(255, 0, 0);

const TableAction* RowOf(const questions::QuestionTable& table, int frame, int method) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.method == method) {
            return &action;
        }
    }
    return nullptr;
}

plat::Rect Outline(const questions::HitRect& r) {
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

// The red box at a drawing's end: as large as the one at its start, round the end point. The
// question takes an end within a wider square, but a box that large reaches over what lies beside
// the end (the next cell of a table) and reads as a place of its own.
plat::Rect DrawEndMark(const TableAction& row) {
    return Outline(questions::HitRect::Around(
        row.end, std::min(row.end_tolerance, std::max(row.start_tolerance, 5))));
}

// Where the letters of a check box's or option button's label stand when the dialog draws it on
// one line beside, above or below its square: the dialog's 12-pixel type in the middle of the
// label's row, as wide as the label reads. Nothing for a label in two lines or on its mark.
std::optional<plat::Rect> LabelLetters(const DialogControl& control) {
    const std::vector<plat::Rect> parts = DrawnParts(control);
    const plat::Rect& m = control.mark;
    if (parts.size() != 2 || control.label.empty() ||
        (control.at.top < m.top - 4 && control.at.bottom > m.bottom + 4)) {
        return std::nullopt;
    }
    const plat::Rect& part = parts.back();
    plat::gfx::Font font;
    font.size = 12;
    const int width =
        std::min(plat::gfx::Canvas::MeasureText(font, control.label).cx, part.Width());
    // The letters stand in the 11 rows under the first of the type's 12.
    const int top = (part.top + part.bottom - font.size) / 2 + 1;
    // A label left of its square stands against it (drawn flush right).
    const int left = control.at.left < m.left ? part.right - width : part.left;
    return plat::Rect{left, top, left + width, top + font.size - 1};
}

// `field` grown round the check box or option button of frame `frame`'s dialog whose square
// holds its middle (`anywhere`: whose square or label holds it): the square whole and the label
// the dialog draws beside it, the label's letters with a pixel clear of the box's border.
plat::Rect WithItsLabel(const questions::QuestionTable& table, int frame, plat::Rect field,
                        bool anywhere) {
    const plat::Point centre{(field.left + field.right) / 2, (field.top + field.bottom) / 2};
    for (const DialogControl& control : DialogSceneOf(table, frame).controls) {
        const bool square =
            control.look == ControlLook::Check || control.look == ControlLook::Option;
        if (!square ||
            !(control.mark.PtInRect(centre) || (anywhere && control.at.PtInRect(centre)))) {
            continue;
        }
        for (const plat::Rect& part : DrawnParts(control)) {
            field.UnionRect(field, part);
        }
        if (const std::optional<plat::Rect> letters = LabelLetters(control)) {
            const plat::Rect round{letters->left - 1, letters->top - 1, letters->right + 1,
                                   letters->bottom + 1};
            field.UnionRect(field, round);
        }
        break;
    }
    return field;
}

// The red box of a control frame `frame` makes, round the control whole: a button, a box or a
// drop-down list's field with its arrow, a check box or option button with the label the
// dialog draws beside it. The box's 3-pixel border runs a pixel either side of its edge, so
// round a label the edge keeps three pixels off its letters (a pixel clear between).
std::optional<plat::Rect> ControlMark(const questions::QuestionTable& table, int frame,
                                      const questions::ControlRef& ref) {
    const questions::ControlSetup* setup = table.SetupOf(frame, ref);
    if (setup == nullptr) {
        return std::nullopt;
    }
    if (ref.kind == ControlKind::Button) {
        return plat::Rect{setup->at.x - 2, setup->at.y - 2, setup->at.x + kImageButtonWidth + 2,
                          setup->at.y + kImageButtonHeight + 2};
    }
    // (A drop-down list is made with its list's height and shows its field alone; a box shows
    // its whole height.)
    const questions::CreateRect& r = setup->rect;
    plat::Rect field{r.left, r.top, r.right,
                     ref.kind == ControlKind::Edit ? r.bottom : std::min(r.bottom, r.top + 20)};
    // (A box lower than a line of type is drawn grown up from its place.)
    if (ref.kind == ControlKind::Edit) {
        field.top = std::min(field.top, field.bottom - (kLeastBoxHeight - 2));
    }
    if (ref.kind == ControlKind::Check || ref.kind == ControlKind::Radio) {
        field = WithItsLabel(table, frame, field, false);
    }
    return plat::Rect{field.left - 2, field.top - 2, field.right + 2, field.bottom + 2};
}

// The controls a row's hint asks the learner to set before its action, each once: the tests of
// its condition's first alternative, but an option button that must stay clear (choosing the
// right one clears it).
std::vector<questions::ControlRef> ControlsSetFirst(const TableAction& action) {
    std::vector<questions::ControlRef> refs;
    if (action.condition.any_of.empty()) {
        return refs;
    }
    for (const questions::StateTest& test : action.condition.any_of.front()) {
        const bool stays_clear = test.control.kind == ControlKind::Radio &&
                                 test.what == questions::StateTest::What::Unchecked;
        const bool own = action.IsControlTrigger() && test.control == action.trigger;
        if (!stays_clear && !own &&
            std::find(refs.begin(), refs.end(), test.control) == refs.end()) {
            refs.push_back(test.control);
        }
    }
    return refs;
}

// The red box of a drag's source or target: on a table, in the cell it lies in.
plat::Rect DropMark(const questions::QuestionTable& table, const TableAction& action,
                    const questions::HitRect& r) {
    if (const std::optional<plat::Rect> cell = TableMarkAt(table, action.frame, Outline(r))) {
        return *cell;
    }
    // Words dragged land in a line: the target's box is that line's height, where the target
    // reaches over more than one (1255's was a strip five lines high).
    plat::Rect box = Outline(r);
    if (PageMarkOf(table, action) && box.Height() > kPageLineHeight) {
        const PageShifts shifts = PageOf(table, action.frame).shifts;
        const int top = PageLineTop(PageLineAt((box.top + box.bottom) / 2, shifts), shifts);
        box.top = std::max(box.top, top);
        box.bottom = std::min(box.bottom, top + kPageLineHeight - 3);
    }
    return box;
}

// Where the hint figure of a row goes, when the row has a place on the frame.
std::optional<plat::Rect> FigureOf(const questions::QuestionTable& table,
                                   const TableAction& action) {
    switch (action.kind) {
        case ActionKind::Press:
        case ActionKind::Release:
        case ActionKind::DoubleClick:
        case ActionKind::RightPress: {
            const std::optional<plat::Rect> closer = DialogCloserPressed(table, action);
            const std::optional<plat::Rect> on_page = PageMarkOf(table, action);
            const std::optional<plat::Rect> any_place = AnyPlaceMark(table, action);
            plat::Rect mark = closer.value_or(on_page.value_or(any_place.value_or(MarkOf(action))));
            // A press on a dialog's check box or option button: round its square and its label,
            // a few pixels off both (a box along the square's edges cuts through it).
            if (!closer && !on_page && !any_place && action.kind == ActionKind::Press) {
                const plat::Rect press{action.rect.left, action.rect.top, action.rect.right + 1,
                                       action.rect.bottom + 1};
                const plat::Rect round = WithItsLabel(table, action.frame, press, true);
                const plat::Rect place = Outline(questions::PressPlace(action));
                if (round.left >= place.left - kPlaceRoom + 2 &&
                    round.right <= place.right + kPlaceRoom - 2) {
                    if (round != press) {
                        mark.UnionRect(mark, {round.left - 2, round.top - 2, round.right + 2,
                                              round.bottom + 2});
                    }
                } else {
                    // The place is the square alone: the box goes round the square, a press on
                    // the label beside it being no press on the place.
                    const plat::Point centre{(press.left + press.right) / 2,
                                             (press.top + press.bottom) / 2};
                    for (const DialogControl& c : DialogSceneOf(table, action.frame).controls) {
                        if ((c.look == ControlLook::Check || c.look == ControlLook::Option) &&
                            c.mark.PtInRect(centre)) {
                            mark.UnionRect(mark, {c.mark.left - 2, c.mark.top - 2, c.mark.right + 2,
                                                  c.mark.bottom + 2});
                        }
                    }
                }
                // A button the frame draws partly off the place pressed (1128's 选择图片,
                // standing still between its two presses, which lie apart): the box holds the
                // part of the place on the button, where a press both hits it and counts.
                for (const DialogControl& c : SceneOf(table, action.frame).controls) {
                    plat::Rect on;
                    if (c.look == ControlLook::Button && on.IntersectRect(press, c.at) &&
                        on != c.at && on != press && on.Height() >= kLeastBoxHeight - 3) {
                        mark = on;
                    }
                }
            }
            // A button on a floating bar in the margin: the box stays on the bar, not on the
            // page beside it.
            const std::optional<CommandButton> button = CommandButtonOf(table, action);
            plat::Rect on_bar;
            if (button && !button->on_strip && on_bar.IntersectRect(mark, CommandBarBox(*button)) &&
                on_bar.Width() >= 12) {
                mark = on_bar;
            }
            return WithinPlace(mark, Outline(questions::PressPlace(action)));
        }
        case ActionKind::Drop:
            return PageMarkOf(table, action).value_or(DropMark(table, action, action.rect));
        case ActionKind::Draw:
            return Outline(action.StartArea());
        case ActionKind::EditChange:
        case ActionKind::CheckClick:
        case ActionKind::RadioClick:
        case ActionKind::ComboChange:
        case ActionKind::ButtonClick:
            return ControlMark(table, action.frame, action.trigger);
        case ActionKind::Key:
        case ActionKind::MenuItem:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string ButtonPicture(const std::string& stem, bool in) {
    plat::gfx::Bitmap bitmap(kImageButtonWidth, kImageButtonHeight,
                             in ? plat::RGB(255, 240, 200) : plat::RGB(244, 243, 238));
    plat::gfx::Canvas canvas(bitmap);
    canvas.SelectBrush(plat::gfx::Brush::Null());
    canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(0, 60, 116), 1));
    canvas.Rectangle(bitmap.Bounds());
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    const std::string label = ButtonCaption(stem);
    canvas.DrawText(label, bitmap.Bounds(),
                    plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, 90);
    return jpeg ? *jpeg : std::string();
}

// What the pointer carries in a drag: the words dragged, selected, in a dotted frame.
std::string DragPicture(int cx, int cy, const std::string& words) {
    plat::gfx::Bitmap bitmap(cx, cy, plat::RGB(255, 255, 255));
    plat::gfx::Canvas canvas(bitmap);
    if (!words.empty()) {
        canvas.FillRect(bitmap.Bounds(), plat::RGB(173, 200, 240));
        plat::gfx::Font font;
        font.size = 12;
        canvas.SelectFont(font);
        canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
        canvas.SetTextColor(plat::RGB(0, 0, 0));
        canvas.DrawText(words, bitmap.Bounds(),
                        plat::DT_CENTER | plat::DT_SINGLELINE | plat::DT_VCENTER);
    }
    canvas.SelectBrush(plat::gfx::Brush::Null());
    canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(0, 0, 128), 1));
    canvas.Rectangle(bitmap.Bounds());
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, 90);
    return jpeg ? *jpeg : std::string();
}

// Everything on frame n that the learner must reach: rows' rectangles, controls, menu panels.
std::vector<plat::Rect> Occupied(const questions::QuestionTable& table, int n) {
    std::vector<plat::Rect> taken;
    for (const TableAction& action : table.actions) {
        if (action.frame != n) {
            continue;
        }
        if (std::optional<plat::Rect> r = FigureOf(table, action)) {
            taken.push_back(*r);
        }
        if (action.kind == ActionKind::Drop) {
            taken.push_back(DropMark(table, action, action.target));
        }
        if (action.kind == ActionKind::Draw) {
            taken.push_back(DrawEndMark(action));
        }
    }
    if (const questions::FrameSetup* setup = table.SetupOf(n)) {
        for (const questions::ControlSetup& c : setup->controls) {
            taken.push_back(c.control.kind == ControlKind::Button
                                ? plat::Rect{c.at.x, c.at.y, c.at.x + kImageButtonWidth,
                                             c.at.y + kImageButtonHeight}
                                : plat::Rect{c.rect.left, c.rect.top, c.rect.right,
                                             std::min(c.rect.bottom, c.rect.top + 24)});
        }
        for (const questions::MenuSetup& m : setup->menus) {
            taken.push_back({m.at.x, m.at.y, m.at.x + OrvixMenuPack::kBarWidth,
                             m.at.y + OrvixMenuPack::kBarHeight});
            for (const std::string& id : m.built) {
                if (const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(id)) {
                    const int left = m.at.x + panel->dx;
                    const int top = m.at.y + panel->dy;
                    taken.push_back({left, top, left + OrvixMenuPack::PanelWidth(id),
                                     top + panel->ItemTop(panel->items) + 24});
                }
            }
        }
    }
    return taken;
}

// The hint box: a corner or side of the frame that covers nothing the learner must reach.
plat::Rect HintBox(const questions::QuestionTable& table, int n, int lines) {
    const int width = 220;
    const int height = 30 + 22 * lines;
    const std::vector<plat::Rect> taken = Occupied(table, n);
    std::vector<plat::Point> places;
    for (int x : {570, 10, 300}) {
        for (int y = 600 - height - 10; y >= 80; y -= 10) {
            places.push_back({x, y});
        }
    }
    for (const plat::Point& at : places) {
        const plat::Rect box{at.x - 4, at.y - 4, at.x + width + 4, at.y + height + 4};
        bool clear = true;
        for (const plat::Rect& r : taken) {
            plat::Rect overlap;
            if (overlap.IntersectRect(box, r)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            return {at.x, at.y, at.x + width, at.y + height};
        }
    }
    return {570, 600 - height - 4, 570 + width, 600 - 4};
}

}  // namespace

int TableQuestionPack::FrameCount(const questions::QuestionTable& table) {
    if (!table.empty_template) {
        return table.frame_count;
    }
    const TemplateWalk* walk = TemplateWalks::Find(table.id);
    return walk != nullptr ? TemplateWalks::Frames(*walk) : kTemplateFrames;
}

QuestionContent TableQuestionPack::Content(const questions::QuestionTable& table) {
    if (const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(table.id) : nullptr) {
        return TemplateWalks::Content(*walk);
    }
    QuestionContent q;
    q.id = table.id;
    q.width = kWidth;
    q.height = kHeight;
    const int count = FrameCount(table);
    for (int n = 1; n <= count; ++n) {
        QuestionFrame frame;
        frame.caption = "第" + std::to_string(n) + "步";
        const int methods = table.empty_template ? 0 : table.MethodsOn(n);
        for (int m = 1; m <= methods; ++m) {
            const TableAction* row = RowOf(table, n, m);
            if (row == nullptr) {
                continue;
            }
            frame.lines.push_back(
                {plat::RGB(0, 0, 0), "方法" + std::to_string(m) + "：" + HintWords(table, *row)});
            if (std::optional<plat::Rect> figure = FigureOf(table, *row)) {
                frame.hot_spots.push_back(*figure);
                frame.figures.push_back({kTarget, true, *figure, {}});
            }
            // A row whose hint asks for controls to be set first ("选中…，单击…") marks each of
            // them too.
            for (const questions::ControlRef& ref : ControlsSetFirst(*row)) {
                if (std::optional<plat::Rect> mark = ControlMark(table, n, ref)) {
                    const bool marked = std::any_of(
                        frame.figures.begin(), frame.figures.end(),
                        [&mark](const CourseFigure& f) { return f.rectangle && f.rect == *mark; });
                    if (!marked) {
                        frame.figures.push_back({kTarget, true, *mark, {}});
                    }
                }
            }
            // A drag, or a line drawn, shows where it goes: the target marked at its end, and
            // for a drag a line from the place to it (the frame itself outlines what a drawing
            // makes, as the program does).
            if (row->kind == ActionKind::Drop || row->kind == ActionKind::Draw) {
                // (The line runs between the places' middles, inside both boxes.)
                const plat::Rect to =
                    row->kind == ActionKind::Drop ? Outline(row->target) : DrawEndMark(*row);
                const plat::Rect from =
                    row->kind == ActionKind::Drop ? Outline(row->rect) : Outline(row->StartArea());
                const plat::Rect target_mark =
                    row->kind == ActionKind::Drop ? DropMark(table, *row, row->target) : to;
                frame.figures.push_back({kTarget, true, target_mark, {}});
                if (row->kind == ActionKind::Drop) {
                    // (From the edge of the source's box that faces the target: the line leaves
                    // the words dragged readable.)
                    const plat::Point end{(to.left + to.right) / 2, (to.top + to.bottom) / 2};
                    const plat::Rect source = FigureOf(table, *row).value_or(from);
                    plat::Point start{(from.left + from.right) / 2, (from.top + from.bottom) / 2};
                    if (end.x >= source.right) {
                        start.x = source.right;
                    } else if (end.x < source.left) {
                        start.x = source.left;
                    } else if (end.y >= source.bottom) {
                        start.y = source.bottom;
                    } else if (end.y < source.top) {
                        start.y = source.top;
                    }
                    // Dragged along its row or line to a place further on, the line bends over
                    // the row, clear of what stands between (1164's 90 to 合计 went through 73).
                    std::vector<plat::Point> line{start, end};
                    if (source.top < target_mark.bottom && target_mark.top < source.bottom &&
                        std::abs(end.x - start.x) > 40) {
                        line.insert(line.begin() + 1, {(start.x + end.x) / 2,
                                                       std::min(source.top, target_mark.top) - 5});
                    }
                    frame.figures.push_back({kTarget, false, {}, line});
                }
            }
        }
        if (!frame.lines.empty()) {
            frame.hint_box = HintBox(table, n, static_cast<int>(frame.lines.size()));
        }
        q.frames.push_back(std::move(frame));
    }
    return q;
}

std::string TableQuestionPack::FramePicture(const questions::QuestionTable& table, int n) {
    if (const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(table.id) : nullptr) {
        return TemplateWalks::FramePicture(*walk, n);
    }
    const int count = FrameCount(table);
    plat::gfx::Bitmap bitmap(kWidth, kHeight, kWindowFace);
    plat::gfx::Canvas canvas(bitmap);
    // The status bar says 操作完成 once the steps' work is done; a last frame that leaves a dialog
    // open (1019's 文件加密, 1082's 批注) has not done it yet, and keeps the page count.
    WriterPicture::Window(canvas, n >= count && (table.empty_template || !DialogTitleOf(table, n)));
    if (table.empty_template) {
        auto jpeg = plat::gfx::EncodeJpeg(bitmap, kFrameJpegQuality);
        return jpeg ? *jpeg : std::string();
    }
    // The table, graphic or picture the frame works on, then the dialog the frame shows.
    const FrameScene scene = SceneOf(table, n);
    if (scene.exited) {
        // The program closed: nothing of its window is left.
        WriterPicture::Desktop(canvas);
        auto jpeg = plat::gfx::EncodeJpeg(bitmap, kFrameJpegQuality);
        return jpeg ? *jpeg : std::string();
    }
    // A table's title stands above it, in the text's way too.
    const std::optional<plat::Rect> table_at = TextObstacle(scene.things);
    if (scene.blank) {
        WriterPicture::BlankPage(canvas);
    } else if (table_at || !scene.text.empty() || !scene.looks.empty() || !scene.shifts.empty()) {
        WriterPicture::Page(canvas, scene.text, table_at, scene.shifts, scene.looks);
    }
    if (scene.backdrop) {
        WriterPicture::Backdrop(canvas, scene.text, table_at, scene.shifts, scene.gradient,
                                scene.looks, scene.picture_again, scene.picture_scale);
    }
    WriterPicture::Selection(canvas, scene.selection, scene.text, table_at, scene.shifts,
                             scene.looks, scene.selection_idle);
    WriterPicture::Links(canvas, scene.links, scene.text, table_at, scene.shifts, scene.selection);
    // Words pasted as a picture stand in the picture's thin grey box.
    for (const plat::Rect& at : scene.pictures) {
        canvas.FrameRect({at.left - 2, at.top + 1, at.right + 2, at.bottom},
                         plat::RGB(128, 128, 128));
    }
    for (const FrameScene::Thing& thing : scene.things) {
        WriterPicture::Thing(canvas, thing);
        if (thing.behind_text) {
            WriterPicture::TextOver(canvas, thing.at, scene.text, table_at, scene.shifts,
                                    scene.looks);
        }
    }
    // A graphic selected under another shows its handles over it.
    for (const FrameScene::Thing& thing : scene.things) {
        WriterPicture::Handles(canvas, thing);
    }
    // A line or table drawn with the pencil (绘制表格, 画线): the pointer is the pencil, its tip
    // on the drawing's start.
    const auto pencil = [&table, n]() {
        return std::any_of(table.actions.begin(), table.actions.end(), [n](const TableAction& r) {
            const std::string command = CommandLabel(r);
            return r.frame < n && (command == "绘制表格" || command == "画线");
        });
    };
    for (const TableAction& row : table.actions) {
        if (row.frame != n || row.method != 1 || row.kind != ActionKind::Draw) {
            continue;
        }
        // What the drawing will make, outlined thin and dotted in black as the program shows
        // it while the mouse is dragged.
        canvas.SelectPen({plat::gfx::PenStyle::kDot, 1, plat::RGB(0, 0, 0)});
        canvas.SelectBrush(plat::gfx::Brush::Null());
        if (row.shape == questions::DrawnShape::Rectangle) {
            canvas.Rectangle({std::min(row.start.x, row.end.x), std::min(row.start.y, row.end.y),
                              std::max(row.start.x, row.end.x) + 1,
                              std::max(row.start.y, row.end.y) + 1});
        } else {
            canvas.Line({row.start.x, row.start.y}, {row.end.x, row.end.y});
        }
        if (pencil()) {
            DrawToolIcon(canvas, ToolIcon::Pencil, {row.start.x - 1, row.start.y - 15});
        }
    }
    if (scene.page_title) {
        WriterPicture::PageTitle(canvas, *scene.page_title);
    }
    for (const FrameScene::Note& note : scene.notes) {
        WriterPicture::Note(canvas, note);
    }
    if (scene.page_break > 0) {
        WriterPicture::PageBreak(canvas, scene.page_break);
    }
    WriterPicture::Scrolled(canvas, scene.scrolled, scene.scrolled_to_end);
    if (scene.indents) {
        WriterPicture::Indents(canvas, scene.indents->first, scene.indents->second);
    }
    WriterPicture::TabStops(canvas, scene.tab_stops);
    // (The columns lay the text out anew; the caret stands in them.)
    if (scene.columns > 1) {
        WriterPicture::Columns(canvas, scene.columns, scene.text, scene.columns_from, scene.shifts);
    }
    if (scene.caret) {
        WriterPicture::Caret(canvas, *scene.caret);
    }
    if (!scene.font_box.empty()) {
        WriterPicture::FontBox(canvas, scene.font_box);
    }
    if (scene.margins != plat::Rect{0, 0, 0, 0}) {
        WriterPicture::Margins(canvas, scene.margins, scene.text, scene.shifts);
    }
    if (scene.paper.cx > 0 && scene.paper.cx != 210) {
        WriterPicture::Paper(canvas, scene.paper, scene.text, scene.shifts);
    }
    if (scene.landscape) {
        WriterPicture::LandscapePage(canvas, scene.text, scene.shifts);
    }
    if (scene.zoom != 100) {
        WriterPicture::Zoom(canvas, scene.zoom);
    }
    if (!scene.document.empty()) {
        WriterPicture::Title(canvas, scene.document);
    }
    if (scene.guarded || scene.encrypted) {
        WriterPicture::Protected(canvas, scene.encrypted ? "文档已加密" : "文档已保护");
    } else if (!scene.set_note.empty()) {
        WriterPicture::Protected(canvas, scene.set_note);
    }
    // The bars stand over the page.
    if (!scene.format_bar.empty() || !scene.format_style.empty()) {
        WriterPicture::FormatBar(canvas, scene.format_style, scene.font_box,
                                 FormatBarDocks(table, n));
    }
    if (scene.tool_strip) {
        if (scene.drawing_bar) {
            WriterPicture::DrawingToolbar(canvas);
        } else {
            WriterPicture::TableToolbar(canvas, scene.strip_icons, scene.strip_pressed);
        }
    }
    DrawWindowRound(canvas, scene);
    if (n < count && scene.window.pages > 1) {
        WriterPicture::PageCount(canvas, scene.window.page, scene.window.pages);
    }
    if (scene.closed) {
        WriterPicture::NoDocument(canvas);
    }
    // The dialogs it was opened from, as the learner left them, then the dialog itself.
    for (const FrameScene::Under& under : scene.under) {
        WriterPicture::Dialog(canvas, under.box, under.title);
        WriterPicture::DialogControls(canvas, under.controls);
    }
    if (scene.dialog) {
        WriterPicture::Dialog(canvas, *scene.dialog,
                              scene.dialog_panel ? std::string() : scene.dialog_title);
    }
    // The dialog's controls: its marked places, the boxes the frame makes (empty: the learner
    // types what the question asks) and the rest of its design.
    WriterPicture::DialogControls(canvas, scene.controls);
    if (scene.dialog_title == "新建") {
        DrawTemplateIcons(canvas, scene.controls);
    }
    if (scene.dialog_title == "打开") {
        DrawOpenFolder(canvas, OpenFolderOn(table, n), scene.controls);
    }
    // The dialog buttons the frame's rows press, with their captions. Nothing else marks a
    // place: where to act, and the keys to press, are the hint layer's.
    for (const TableAction& action : table.actions) {
        if (action.frame == n &&
            (action.kind == ActionKind::Press || action.kind == ActionKind::Release ||
             action.kind == ActionKind::DoubleClick)) {
            WriterPicture::Place(canvas, Outline(questions::PressPlace(action)),
                                 PlaceOf(table, action));
        }
    }
    // A menu title pressed on the way here: its menu stands open over the window.
    if (const int title = MenuOpenedOn(table, n)) {
        WriterPicture::OpenMenu(canvas, title);
    }
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, kFrameJpegQuality);
    return jpeg ? *jpeg : std::string();
}

static std::vector<int> MethodOneWayOf(const questions::QuestionTable& table);

std::vector<int> TableQuestionPack::MethodOneWay(const questions::QuestionTable& table) {
    return Remembered<std::vector<int>>(table, "method one's way", 0,
                                        [&] { return MethodOneWayOf(table); });
}

static std::vector<int> MethodOneWayOf(const questions::QuestionTable& table) {
    std::vector<int> way{1};
    const int count = TableQuestionPack::FrameCount(table);
    std::set<int> seen{1};
    int frame = 1;
    while (frame < count && !table.empty_template) {
        const TableAction* row = RowOf(table, frame, 1);
        if (row == nullptr) {
            break;
        }
        const int next = row->move.Target(frame);
        if (seen.count(next) != 0) {
            break;
        }
        seen.insert(next);
        way.push_back(next);
        frame = next;
    }
    return way;
}

SlideScriptWriter TableQuestionPack::Demonstration(const questions::QuestionTable& table) {
    if (const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(table.id) : nullptr) {
        return TemplateWalks::Demonstration(*walk);
    }
    SlideScriptWriter w;
    w.BeginMouse();
    if (table.empty_template) {
        for (int n = 1; n <= kTemplateFrames; ++n) {
            w.Goto(n).Delay(1000);
        }
        w.EndMouse();
        return w;
    }
    const std::vector<int> way = MethodOneWay(table);
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const int frame = way[i];
        const TableAction* row = RowOf(table, frame, 1);
        w.Goto(frame).Delay(300);
        for (const LearnerStep& step : StepsFor(table, *row)) {
            using Kind = LearnerStep::Kind;
            switch (step.kind) {
                case Kind::Move:
                    w.MoveTo(step.at.x, step.at.y).Delay(100);
                    break;
                case Kind::Click:
                    w.MoveTo(step.at.x, step.at.y).Delay(200).LeftClick().Delay(300);
                    break;
                case Kind::DoubleClick:
                    w.MoveTo(step.at.x, step.at.y).Delay(200).LeftDoubleClick().Delay(300);
                    break;
                case Kind::RightClick:
                    w.MoveTo(step.at.x, step.at.y).Delay(200).RightClick().Delay(300);
                    break;
                case Kind::Press:
                    w.MoveTo(step.at.x, step.at.y).Delay(200).LeftDown().MoveMode(1);
                    break;
                case Kind::Release:
                    // A drawing's release is posted to the window under the pointer: the
                    // overlay laid over the frame by the press.
                    if (row->kind == questions::ActionKind::Draw) {
                        w.FocusMode(true);
                    }
                    w.MoveTo(step.at.x, step.at.y).Delay(200).LeftUp().MoveMode(0);
                    if (row->kind == questions::ActionKind::Draw) {
                        w.FocusMode(false);
                    }
                    w.Delay(300);
                    break;
                case Kind::KeyDown:
                    w.KeyDown("Shift", 42);
                    break;
                case Kind::KeyUp:
                    w.KeyUp("Shift", 42);
                    break;
                case Kind::Key: {
                    using questions::Modifier;
                    const std::pair<unsigned, const char*> mods[] = {
                        {static_cast<unsigned>(Modifier::Ctrl), "Ctrl"},
                        {static_cast<unsigned>(Modifier::Alt), "Alt"},
                        {static_cast<unsigned>(Modifier::Shift), "Shift"}};
                    for (const auto& [bit, name] : mods) {
                        if ((step.modifiers & bit) != 0) {
                            w.KeyDown(name, 0);
                        }
                    }
                    w.KeyDown(SlideKeyName(step.vk), 0).KeyUp(SlideKeyName(step.vk), 0);
                    for (const auto& [bit, name] : mods) {
                        if ((step.modifiers & bit) != 0) {
                            w.KeyUp(name, 0);
                        }
                    }
                    w.Delay(300);
                    break;
                }
                case Kind::Type:
                    w.InputFocus(step.text).Delay(300);
                    break;
                case Kind::Select: {
                    // From the selection the combo box starts with.
                    int from = -1;
                    if (const questions::FrameSetup* setup = table.SetupOf(frame)) {
                        for (const questions::ControlSetup& c : setup->controls) {
                            if (c.control.kind == ControlKind::Combo &&
                                ControlPoint(table, frame, c.control) == step.at) {
                                from = c.selection;
                            }
                        }
                    }
                    const char* key = step.index > from ? "Down" : "Up";
                    for (int k = std::min(from, step.index); k < std::max(from, step.index); ++k) {
                        w.KeyDown(key, 0).KeyUp(key, 0);
                    }
                    break;
                }
            }
        }
    }
    w.EndMouse();
    return w;
}

std::string TableQuestionPack::Write(const fs::path& program_folder,
                                     const questions::QuestionTable& table) {
    QuestionContent q = Content(table);
    PackWriter pack;
    for (int n = 1; n <= static_cast<int>(q.frames.size()); ++n) {
        std::string jpeg = FramePicture(table, n);
        if (jpeg.empty()) {
            return "cannot encode frame " + std::to_string(n) + " of " + std::to_string(table.id);
        }
        pack.AddFile("frame" + std::to_string(n) + ".jpg", std::move(jpeg));
    }
    pack.AddFile("course.dat", QuestionPackWriter::Course(q).Enciphered(program_folder));
    pack.AddFile("slide.dat", Demonstration(table).Enciphered(program_folder));
    std::set<std::string> stems;
    for (const questions::FrameSetup& setup : table.setups) {
        for (const questions::ControlSetup& control : setup.controls) {
            if (control.control.kind == ControlKind::Button) {
                stems.insert(control.picture_stem);
            }
        }
    }
    for (const std::string& stem : stems) {
        pack.AddFile(stem + "_in.jpg", ButtonPicture(stem, true));
        pack.AddFile(stem + "_out.jpg", ButtonPicture(stem, false));
    }
    std::error_code ec;
    fs::create_directories(program_folder / "db", ec);
    const fs::path file = program_folder / "db" / (std::to_string(table.id) + ".dll");
    if (!pack.Write(file)) {
        return "cannot write " + file.string();
    }
    for (std::size_t f = 0; f < table.setups.size(); ++f) {
        const questions::FrameSetup& setup = table.setups[f];
        if (setup.drag) {
            // The words the frame's drag takes, as its hint names them: a line's or a cell's.
            std::string words;
            for (const TableAction& row : table.actions) {
                if (row.kind == ActionKind::Drop && row.frame == static_cast<int>(f) + 1) {
                    const std::string named = PlaceOf(table, row).words;
                    // ("第8行的“人力资源部”", "表格中的“90”")
                    const std::size_t open = named.find("的“");
                    if (open != std::string::npos && named.size() >= open + 12) {
                        words = named.substr(open + 6, named.size() - open - 9);
                    }
                }
            }
            const fs::path drag = program_folder / table.DragPicture();
            fs::create_directories(drag.parent_path(), ec);
            if (!plat::ReplaceFile(drag, DragPicture(setup.drag->cx, setup.drag->cy, words))) {
                return "cannot write " + drag.string();
            }
        }
    }
    return {};
}

std::string TableQuestionPack::WriteEveryTable(const fs::path& program_folder) {
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, table] : tables.All()) {
        // The course keeps only the templates that walk through an operation.
        if (table.empty_template && TemplateWalks::Find(id) == nullptr) {
            continue;
        }
        std::string err = Write(program_folder, table);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace content
