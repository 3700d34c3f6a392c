#pragma once
// The comparisons of the presentation graders' items, over the object model's values.

#include <string_view>

#include "platform/office/Presentation.h"

namespace graders::presentation {

namespace P = plat::office::Presentation;

// `value` holds `part`. Both are UTF-8, so a match never starts or ends inside a character.
bool Contains(std::string_view value, std::string_view part);
// A tri-state is on when it is not 0 (msoFalse).
bool On(int tristate);
// A font size truncated toward zero to whole points; an unknown size (0) matches nothing.
bool SizeIs(float points, int whole);
// A shape's length in the eighths of a point the .ppt format stores it in, rounded to nearest:
// a round trip through hundredths of a millimetre lands on the same eighth.
bool LengthIs(float points, double expected);
// A delay in tenths of a second, rounded to nearest.
bool SecondsIs(float seconds, double expected);

bool HasText(const P::Shape& shape);
const P::Font& FontOf(const P::Shape& shape);
const std::string& TextOf(const P::Shape& shape);

// The master background fill of the title master (the slide master when the file has none).
const P::FillFormat& MasterFill(const P::Presentation& p);
// Every slide but the last follows the master's background and hides the master's shapes.
bool SlidesFollowMasterWithoutShapes(const P::Presentation& p);
// The click action of a shape's text or of a shape (ppMouseClick).
const P::ActionSetting& Click(const P::ActionSettings& settings);

}  // namespace graders::presentation
