#include "tools/content/DialogClearance.h"

#include <algorithm>

#include "tools/content/FramePlaces.h"
#include "tools/content/PageDocument.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WriterPicture.h"

namespace content {

std::vector<plat::Rect> WorkedOnPlaces(const questions::QuestionTable& table) {
    using questions::ActionKind;
    std::vector<plat::Rect> places;
    for (const questions::TableAction& action : table.actions) {
        const bool pressed = action.kind == ActionKind::Press ||
                             action.kind == ActionKind::DoubleClick ||
                             action.kind == ActionKind::RightPress;
        if (!pressed || !ActsOnPage(table, action) || AnywhereOnPage(action)) {
            continue;
        }
        const plat::Rect r{action.rect.left, action.rect.top, action.rect.right,
                           action.rect.bottom};
        // On the page itself: not the bars round it, nor a floating bar at its left edge.
        if (r.left >= kPageLeft && r.top >= kPageTop && r.right <= kScrollBarLeft &&
            r.bottom <= kPageBottom && r.Width() < 500) {
            places.push_back(r);
        }
    }
    // The heading over the middle of the text column.
    const std::string& heading = WriterPicture::Notice().front();
    const int width = WriterPicture::TextWidth(heading, true);
    const int middle = (kPageTextLeft + kWriterWidth - 40) / 2;
    const int top = PageLineTop(1, {});
    places.push_back({middle - width / 2, top, middle + width / 2, top + 22});
    return places;
}

std::vector<int> RightEdgesClearOf(const plat::Rect& box, int needed,
                                   const std::vector<plat::Rect>& clear) {
    std::vector<int> edges;
    for (const plat::Rect& r : clear) {
        const bool covered =
            r.left < box.right && r.right > box.left && r.top < box.bottom && r.bottom > box.top;
        if (covered && r.left - 8 >= needed) {
            edges.push_back(r.left - 8);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

}  // namespace content
