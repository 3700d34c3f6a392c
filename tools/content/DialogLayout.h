#pragma once
// Lays out a simulated dialog round the places a question's frames mark in it: each marked place
// becomes the control it is (a tab, an option button or check box, an entry of a list, a button,
// the closing button) with its label from the command's design, the boxes the frame makes get
// their labels beside them, and the rest of the design fills the free room (the other tabs, the
// list's other entries, the other options, "取消" beside the closing button).

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/ControlSetup.h"
#include "tools/content/DialogDesigns.h"

namespace content {

enum class PlaceKind { Tab, Option, Item, Button, Closer };

struct DialogPlace {
    PlaceKind kind;
    plat::Rect at;
};

enum class ControlLook { Tab, Panel, Option, Check, List, Item, Button, Edit, Combo, Label };

// The label of the panel in which a dialog previews the picture its 选择图片 chose (checked: a
// picture chosen; its value says how: `PreviewValue`).
inline constexpr std::string_view kPicturePreview = "图片预览";
inline constexpr std::string_view kWashout = "冲蚀";
// The label of the line under the preview that names the file of the picture chosen: its value
// is the file's name, empty until a picture is chosen.
inline constexpr std::string_view kPictureFile = "图片文件";

// How a dialog's preview shows the picture chosen: washed out (冲蚀 ticked), the how-manyth
// picture chosen, and its size as the 缩放 entry chosen gives it, in percent of the size that
// fits the preview (自动, or no entry chosen: 100).
struct PreviewShown {
    bool washed = false;
    int chosen = 1;
    int scale = 100;
};
// The file of the picture `shown`, as the dialog names it under its preview: the sample's
// pictures folder offers a landscape, then an evening one.
std::string PictureFileOf(const PreviewShown& shown);
// The preview panel's value for `shown`, and back.
std::string PreviewValue(const PreviewShown& shown);
PreviewShown PreviewShownOf(const std::string& value);

struct DialogControl {
    ControlLook look;
    plat::Rect at;  // the whole control, its label included
    std::string label{};
    bool marked = false;  // a place of the question: `mark` is the place
    plat::Rect mark{};
    std::string owner{};  // an entry's list, by its label
    std::string words{};  // how a requirement names a marked control ("“纸张”选项卡")
    // What a box or drop-down list shows (a password as stars), the colour a colour button
    // picked, the words a line shows for its state (a wizard's step).
    std::string value{};
    bool checked = false;  // a check box or option button that is on, the tab in front
    bool greyed = false;   // not in use as the dialog stands (a drop cap's 行数 with 无 on)
    // A list holding more entries than it shows: how many it holds and the first it shows, for
    // its scroll bar (none where it shows them all).
    int entries = 0;
    int first_shown = 0;
    // An entry of a list whose entries carry their own check boxes: ticked while `checked`.
    bool ticks = false;
};

// The height of the row at a dialog's foot that holds its closing button and 取消 where the
// question presses neither.
inline constexpr int kFootRow = 38;

// The least height of a box drawn for a place of the question's table: a 13-pixel place with
// its border, the lowest that holds a line of the dialog's type.
inline constexpr int kLeastBoxHeight = 15;

// The width of the scroll bar down a list that holds more entries than it shows.
inline constexpr int kListScrollWidth = 15;

// The width a list needs to show `entry` whole: its text and the margins round it.
int EntryWidth(const std::string& entry);

// Whether every box and drop-down list of `controls` has its label before it (left of it on its
// row, or above it) and every group of option buttons its label over it or before it.
bool LabelsStandBefore(const std::vector<DialogControl>& controls);

// The width of a drop-down list's arrow button: narrower in a narrow field.
int ArrowWidth(const DialogControl& control);

// The room a box or drop-down list has for its value: its field less its margins and arrow.
int ValueRoom(const DialogControl& control);

// The type a box or drop-down list shows its value in: the dialog's 12 pixels, smaller where a
// field the question's table makes narrow would cut the value off, down to the least that
// still reads.
inline constexpr int kLeastValueFontSize = 10;
int ValueFontSize(const DialogControl& control);
// The type an option's or check box's label is drawn in within `room` pixels: 12, smaller where
// the layout left it a short line before the next control of its row, down to the same least.
int OptionLabelFontSize(const DialogControl& control, int room);

// The type a label is drawn in: the dialog's 12 pixels, smaller where its place is narrower than
// that (a box's label before it where the row has no room for more), down to the least that
// still reads.
int LabelFontSize(const DialogControl& control);

// What a control draws: an option button's or check box's square and its label (beside, above
// or below it), every other control its box.
std::vector<plat::Rect> DrawnParts(const DialogControl& control);

// `setups`: the controls the frames make, each in the state the frame shows (its text, entry,
// tick). `front`: the tab in front, whose page the dialog shows; where empty, the tab the question
// marks (the last of them), or unmarked the one whose page best holds what the frames ask for.
std::vector<DialogControl> LayOutDialog(const DialogDesign& design, const plat::Rect& box,
                                        const std::vector<DialogPlace>& places,
                                        const std::vector<questions::ControlSetup>& setups,
                                        const std::string& front = {});

// The tab in front (`checked`) on a frame of a dialog's run: the last of `pressed` (the tabs the
// learner pressed on the frames before; a tab the question does not mark, that a button brought
// to the front, by its own rectangle), else, where the learner is still to press a tab
// (`to_press`, on this frame or later), the leftmost tab not pressed, the one the dialog opens on;
// else the tab the layout shows.
void ShowTabAt(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed,
               const std::vector<plat::Rect>& to_press);

// The label of the tab ShowTabAt brings to the front; empty where the learner presses no tab of
// the dialog (the layout's tab stays in front).
std::string TabInFront(const std::vector<DialogControl>& controls,
                       const std::vector<plat::Rect>& pressed,
                       const std::vector<plat::Rect>& to_press);

// The label the design gives a box, check box, option button or drop-down list a frame makes (a
// drop-down list by its `items` where they tell what it lists).
std::string SetupLabel(const DialogDesign& design, const questions::ControlRef& ref,
                       const std::vector<std::string>& items = {});

}  // namespace content
