// A press's red box lies within the place the player takes the press in: a learner who presses
// anywhere in the box is marked right.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "questions/QuestionTableSet.h"
#include "questions/TableAction.h"
#include "questions/text/PressPlace.h"
#include "tools/content/PressBox.h"
#include "tools/content/TableQuestionPack.h"

namespace {

using questions::ActionKind;
using questions::TableAction;

bool IsPress(ActionKind kind) {
    return kind == ActionKind::Press || kind == ActionKind::Release ||
           kind == ActionKind::DoubleClick || kind == ActionKind::RightPress;
}

// Whether the pack gives row `row` a figure (and a hot spot) on its frame: every mouse row does,
// a control's row where the frame makes the control, a key or menu command none.
bool HasFigure(const questions::QuestionTable& table, const TableAction& row) {
    switch (row.kind) {
        case ActionKind::Key:
        case ActionKind::MenuItem:
            return false;
        case ActionKind::EditChange:
        case ActionKind::CheckClick:
        case ActionKind::RadioClick:
        case ActionKind::ComboChange:
        case ActionKind::ButtonClick:
            return table.SetupOf(row.frame, row.trigger) != nullptr;
        default:
            return true;
    }
}

// (1259's box round a whole graphic, 1138's round a whole table row, 1270's round a check box's
// label and 1064's round words beside the place each reached past it.)
TEST(SamplePressBoxes, APressBoxLiesWithinItsPlace) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    constexpr int room = content::kPlaceRoom;
    int pressed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::QuestionContent pack = content::TableQuestionPack::Content(table);
        for (int n = 1; n <= table.frame_count; ++n) {
            // The frame's hot spots stand in its methods' order, one for each row with a figure.
            const std::vector<plat::Rect>& spots = pack.frames.at(n - 1).hot_spots;
            std::size_t spot = 0;
            for (int m = 1; m <= table.MethodsOn(n); ++m) {
                const TableAction* row = nullptr;
                for (const TableAction& action : table.actions) {
                    if (action.frame == n && action.method == m) {
                        row = &action;
                        break;
                    }
                }
                if (row == nullptr || !HasFigure(table, *row)) {
                    continue;
                }
                ASSERT_LT(spot, spots.size()) << "question " << id << " frame " << n;
                const plat::Rect& box = spots[spot++];
                if (!IsPress(row->kind)) {
                    continue;
                }
                ++pressed;
                const questions::HitRect p = questions::PressPlace(*row);
                EXPECT_TRUE(box.left >= p.left - room && box.top >= p.top - room &&
                            box.right <= p.right + 1 + room && box.bottom <= p.bottom + 1 + room)
                    << "question " << id << " frame " << n << " method " << m << ": the box "
                    << box.left << "," << box.top << "-" << box.right << "," << box.bottom
                    << " reaches past the place " << p.left << "-" << p.right << " x " << p.top
                    << "-" << p.bottom;
            }
            EXPECT_EQ(spot, spots.size()) << "question " << id << " frame " << n;
        }
    }
    EXPECT_GT(pressed, 500);
}

}  // namespace
