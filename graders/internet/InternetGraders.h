#pragma once
// The Internet graders 5001 to 5006: each a table of three items over what a browser saved into
// the task's 考题 folder, run by one frame.

namespace graders::internet {

// Registers Globals::GradeInternet5001 to GradeInternet5006.
void RegisterGraders();

}  // namespace graders::internet
