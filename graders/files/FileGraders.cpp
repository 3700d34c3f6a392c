/*
 * Connects the codes 1001 to 1007 with their entry points and registers what each is worth. The
 * total is summed from the same table that RunFileTask walks later, so a change of points there
 * needs no change here.
 */
#include "graders/files/FileGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"
#include "graders/files/FileTable.h"

namespace graders::files {

void RegisterGraders() {
    // A further code needs a row here and a case in FileItems; without the case its total would be
    // 0.
    const std::pair<int, int (*)(std::string)> graders[] = {
        {1001, &Globals::GradeXp1001}, {1002, &Globals::GradeXp1002}, {1003, &Globals::GradeXp1003},
        {1004, &Globals::GradeXp1004}, {1005, &Globals::GradeXp1005}, {1006, &Globals::GradeXp1006},
        {1007, &Globals::GradeXp1007},
    };
    for (auto [code, grader] : graders) {
        // For 1001 the items give 4 + 3 + 1 + 3 + 4 = 15.
        int points = 0;
        for (const FileItem& item : FileItems(code)) {
            points += item.points;
        }
        RegisterGrader(code, grader, points);
    }
}

}  // namespace graders::files

int Globals::GradeXp1001(std::string root) {
    return graders::files::RunFileTask(root, 1001);
}
int Globals::GradeXp1002(std::string root) {
    return graders::files::RunFileTask(root, 1002);
}
int Globals::GradeXp1003(std::string root) {
    return graders::files::RunFileTask(root, 1003);
}
int Globals::GradeXp1004(std::string root) {
    return graders::files::RunFileTask(root, 1004);
}
int Globals::GradeXp1005(std::string root) {
    return graders::files::RunFileTask(root, 1005);
}
int Globals::GradeXp1006(std::string root) {
    return graders::files::RunFileTask(root, 1006);
}
int Globals::GradeXp1007(std::string root) {
    return graders::files::RunFileTask(root, 1007);
}
