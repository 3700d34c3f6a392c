#pragma once
// The word-processor graders 2001 to 2020: each a row of the Word frame and a table of items.

namespace graders::word {

// Registers Globals::GradeWord2001 to GradeWord2020.
void RegisterGraders();

}  // namespace graders::word
