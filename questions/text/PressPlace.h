#pragma once
// Where the learner presses for a mouse row of a question table: the place the trainer takes the
// press in, the content builder's demonstration presses and the hint marks red. Header only, so
// the content builder, which writes the packs, needs no link to the question scripts.

#include "questions/HitRect.h"
#include "questions/TableAction.h"
#include "simshell/MenuPanelTable.h"

namespace questions {

// The word processor's menu bar on a question's frames: its origin (where the tables build their
// menus too, "menu at (27, 29)"), and the band of the frame a place on the bar lies in, both ends
// included.
inline constexpr Point kFrameMenuBar{27, 29};
inline constexpr int kMenuBandTop = 16;
inline constexpr int kMenuBandBottom = 49;

// The bar title (1 .. 10) a box on the menu bar lies on, by its centre; the first title for a
// centre on the bar's grip left of it; 0 for a box off the bar or right of its last title.
constexpr int MenuTitleUnder(const HitRect& box) {
    if (box.top < kMenuBandTop || box.bottom > kMenuBandBottom) {
        return 0;
    }
    const int x = (box.left + box.right) / 2 - kFrameMenuBar.x;
    for (int n = 1; n <= simshell::kMenuTitles; ++n) {
        if (x < simshell::MenuTitleLeft(n) + simshell::MenuTitleWidth(n)) {
            return n;
        }
    }
    return 0;
}

// Title n (1 .. 10) as the bar draws it on a frame.
constexpr HitRect MenuTitleBox(int n) {
    const int left = kFrameMenuBar.x + simshell::MenuTitleLeft(n);
    const int top = kFrameMenuBar.y + 1;
    return {left, top, left + simshell::MenuTitleWidth(n) - 1,
            top + simshell::kMenuTitleHeight - 1};
}

// The place a press, release, double click or right press of `row` takes on its frame: the row's
// box, but for a box on the menu bar the title it names, as the bar draws it. The tables measured
// their presses on a bar title against a wider bar than the simulated menu's, so their boxes
// reach onto the neighbouring title or, left of the first title, onto the bar's grip. Such a box
// names the title under its centre; the learner presses that title where it stands, the trainer
// takes the press there, and the hint's red box marks that title and nothing beside it.
inline HitRect PressPlace(const TableAction& row) {
    if (!row.IsMouseOnFrame()) {
        return row.rect;
    }
    const int title = MenuTitleUnder(row.rect);
    return title == 0 ? row.rect : MenuTitleBox(title);
}

}  // namespace questions
