#pragma once
// The presentation graders 3001 to 3005: each a table of checks over the learner's presentation,
// read through the office facade, run by one frame.

namespace graders::presentation {

// Registers Globals::GradePpt3001 to GradePpt3005.
void RegisterGraders();

}  // namespace graders::presentation
