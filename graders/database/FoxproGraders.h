#pragma once
// The database-table graders 6001 to 6006: each a table of items (FoxproItem.h) over the files
// the learner leaves in vfor_0N\KSTK, run by RunFoxproItems. 6006 grades nothing.

#include <string_view>

namespace graders::database {

// The names the append items look for, as the tasks' sample data gives them.
inline constexpr std::string_view kClassTeacher6003 = "李红梅";
inline constexpr std::string_view kClerk6004 = "张建国";
inline constexpr std::string_view kClassTeacher6005 = "王晓燕";

// Registers Globals::GradeFoxpro6001 to GradeFoxpro6006.
void RegisterGraders();

}  // namespace graders::database
