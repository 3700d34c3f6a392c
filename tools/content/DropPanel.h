#pragma once
// The panel a button of a dialog drops (the object dialog's 线条颜色 and 线型): no dialog of its
// own but a box hanging from the button, with no title bar and no closing buttons, which the
// entry picked in it closes. The colour button's is a palette, the line button's a list of line
// kinds with option marks; the button shows what was picked in a bar under its caption.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"

namespace content {

// The value of a palette's entry drawn with its colour's swatch before its name.
inline constexpr std::string_view kPaletteSwatch = "{swatch}";
// The owner of a line without words that shows a piece of the line its value names (短划线),
// before that line kind's option.
inline constexpr std::string_view kLineSample = "{line sample}";

struct DropPanel {
    plat::Rect box;
    std::vector<DialogControl> controls;
};

// The panel the chooser `chooser` makes as it drops from the button labelled `button` among
// `beneath`, laid out round the entry or option its frames mark (`laid`: the chooser's controls
// as a dialog's layout made them, the marked one at the question's place); nullopt where
// `beneath` has no such button or `laid` marks nothing the panel holds.
std::optional<DropPanel> DropPanelOf(const DialogDesign& chooser, const std::string& button,
                                     const std::vector<DialogControl>& beneath,
                                     const std::vector<DialogControl>& laid);

// The colour a palette's entry names (红色), the line of 自动 black; nullopt for a name that is
// no colour.
std::optional<plat::Color> PaletteColour(const std::string& name);

// Whether line kind `kind` (实线, 短划线, 圆点, ...) is drawn broken.
bool BrokenLine(const std::string& kind);

// The dialog's own drop-down list of the setting the panel of `chooser` picks (颜色 for the line
// colour's palette, 虚实 for the line kinds), and its label, taken out of `controls`: the button
// that drops the panel sets it and shows it.
void TakeOutListOfPanel(const DialogDesign& chooser, std::vector<DialogControl>& controls);

}  // namespace content
