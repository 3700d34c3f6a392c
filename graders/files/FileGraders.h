#pragma once
// The file-system graders 1001 to 1007: each a table of path tests run by one frame.

namespace graders::files {

// Registers Globals::GradeXp1001 to GradeXp1007.
void RegisterGraders();

}  // namespace graders::files
