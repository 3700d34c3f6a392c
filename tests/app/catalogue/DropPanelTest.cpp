/*
 * Checks the drop panels that replace chooser dialogs. DropPanelOf takes a chooser's design, the
 * label of the button that opened it, the controls of the dialog beneath and the chooser's own
 * marked controls, and gives either a panel or nothing. TakeOutListOfPanel then edits the controls
 * of the dialog beneath in place. The rectangles are fixed pixel positions, and the distance
 * between button and marked entry decides the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/DropPanel.h"

using content::ControlLook;
using content::DialogControl;

namespace {

DialogControl Button(const plat::Rect& at, const std::string& label) {
    return {ControlLook::Button, at, label};
}

// The mark has its own rectangle, since an option's mark covers only part of its control while a
// palette item's mark covers all of it.
DialogControl Picked(ControlLook look, const plat::Rect& at, const plat::Rect& mark,
                     const std::string& label) {
    DialogControl c{look, at, label};
    c.marked = true;
    c.mark = mark;
    return c;
}

}  // namespace

// A chooser drops from its button as a panel only where the button stands in the dialog beneath
// and the entry the question marks leaves room under it for the panel's rows before it; else it
// stays the dialog it was (nothing moves the question's place).
TEST(DropPanel, HangsFromItsButtonAroundTheEntryPickedOrNotAtAll) {
    const content::DialogDesign& colours = content::DialogDesignOf("线条颜色");
    const content::DialogDesign& kinds = content::DialogDesignOf("线型");
    const plat::Rect colour_button{48, 163, 157, 188};
    const plat::Rect line_button{47, 207, 159, 231};
    const DialogControl red =
        Picked(ControlLook::Item, {51, 233, 140, 249}, {51, 233, 140, 249}, "红色");
    const DialogControl solid =
        Picked(ControlLook::Option, {106, 267, 157, 288}, {110, 271, 123, 284}, "实线");
    // Room is measured from the button's bottom to the entry's top. The palette case has 233 - 188
    // = 45 pixels and drops, but with the button's bottom at 225 only 8 are left and it does not.
    // For line kinds, 267 - 231 = 36 is enough and 267 - 262 = 5 is not.
    const struct {
        const char* what;
        const content::DialogDesign& chooser;
        std::string from;
        std::vector<DialogControl> beneath;
        DialogControl picked;
        bool drops;
    } cases[] = {
        {"palette", colours, "线条颜色", {Button(colour_button, "线条颜色")}, red, true},
        {"line kinds", kinds, "线型", {Button(line_button, "线型")}, solid, true},
        {"no such button beneath",
         colours,
         "线条颜色",
         {Button(colour_button, "填充颜色")},
         red,
         false},
        {"entry right under the button",
         colours,
         "线条颜色",
         {Button({48, 200, 157, 225}, "线条颜色")},
         red,
         false},
        {"option right under the button",
         kinds,
         "线型",
         {Button({47, 250, 159, 262}, "线型")},
         solid,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<content::DropPanel> panel =
            content::DropPanelOf(c.chooser, c.from, c.beneath, {c.picked});
        // Must stay an ASSERT on has_value, since the lines below dereference the panel whenever
        // it exists.
        ASSERT_EQ(panel.has_value(), c.drops);
        if (!panel) {
            continue;
        }
        const plat::Rect& button = c.beneath.front().at;
        EXPECT_EQ(panel->box.top, button.bottom);
        EXPECT_EQ(panel->box.left, button.left);
        const auto picked = std::find_if(panel->controls.begin(), panel->controls.end(),
                                         [](const DialogControl& d) { return d.marked; });
        ASSERT_NE(picked, panel->controls.end());
        EXPECT_EQ(picked->label, c.picked.label);
        EXPECT_EQ(picked->mark, c.picked.mark);
        for (const DialogControl& d : panel->controls) {
            // The common part of two rectangles equals the control's own only when the control
            // lies wholly inside the box, so this one comparison tests all four edges.
            plat::Rect inside;
            inside.IntersectRect(d.at, panel->box);
            EXPECT_EQ(inside, d.at) << d.label << " stands out of the panel";
        }
    }
}

// The dialog beneath loses the drop-down list of the setting its button's panel picks, with its
// label, and keeps its others.
TEST(DropPanel, TakesTheDialogsOwnListOfItsSettingAway) {
    // A label and its list share a row but not a top edge: 155 against 152 in the first row, 209
    // against 206 in the second.
    std::vector<DialogControl> controls = {
        {ControlLook::Label, {174, 155, 228, 170}, "颜色:"},
        {ControlLook::Combo, {231, 152, 380, 172}},
        {ControlLook::Label, {174, 209, 228, 224}, "虚实:"},
        {ControlLook::Combo, {231, 206, 380, 226}},
        {ControlLook::Label, {174, 233, 228, 248}, "阴影位置:"},
        {ControlLook::Combo, {231, 230, 380, 250}},
    };
    // Each call removes one label with its list, so the six controls shrink to two and the shadow
    // position row is left.
    content::TakeOutListOfPanel(content::DialogDesignOf("线型"), controls);
    content::TakeOutListOfPanel(content::DialogDesignOf("线条颜色"), controls);
    ASSERT_EQ(controls.size(), 2U);
    EXPECT_EQ(controls.front().label, "阴影位置:");
}
