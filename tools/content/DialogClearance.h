#pragma once
// What a dialog opened over the page keeps clear of where its places leave it room: the places
// the question's steps work on on the page (the table, graphic or text they press) and the
// page's heading, which tells the learner which document is open.

#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"

namespace content {

// The places of `table`'s steps on the page, and the heading of the page's usual text.
std::vector<plat::Rect> WorkedOnPlaces(const questions::QuestionTable& table);

// The right edges at which a dialog at `box` ends before one of `clear` it covers, narrowest
// first, none left of `needed` (where its places and its tab strip end).
std::vector<int> RightEdgesClearOf(const plat::Rect& box, int needed,
                                   const std::vector<plat::Rect>& clear);

}  // namespace content
