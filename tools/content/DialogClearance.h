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

// The right edge of a dialog at `box` once it ends before each of `clear` it would cover, never
// left of `needed` (where its places and its tab strip end).
int RightClearOf(const plat::Rect& box, int needed, const std::vector<plat::Rect>& clear);

}  // namespace content
