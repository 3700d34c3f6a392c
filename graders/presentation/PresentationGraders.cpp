/*
 * Connects the five grader entry points to the shared frame. Registration derives each grader's
 * total from its table, so a change to an item's points needs no second edit here. At grading time
 * an entry point passes its root and its own code on, and the frame runs the matching table
 * against the office document source.
 */
#include "graders/presentation/PresentationGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"
#include "graders/presentation/PresentationTable.h"

namespace graders::presentation {

namespace {

int GradeWithOffice(const std::string& root, int code) {
    return RunPresentationTask(root, code, OfficeDocuments());
}

}  // namespace

void RegisterGraders() {
    const std::pair<int, int (*)(std::string)> graders[] = {
        {3001, &Globals::GradePpt3001}, {3002, &Globals::GradePpt3002},
        {3003, &Globals::GradePpt3003}, {3004, &Globals::GradePpt3004},
        {3005, &Globals::GradePpt3005},
    };
    // The table lookup is used without a null test, so each code listed above must have a table.
    // For 3005 the sum is 4 + 3 + 4 + 4 = 15.
    for (auto [code, grader] : graders) {
        int points = 0;
        for (const PresentationItem& item : FindPresentationTask(code)->items) {
            points += item.points;
        }
        RegisterGrader(code, grader, points);
    }
}

}  // namespace graders::presentation

int Globals::GradePpt3001(std::string root) {
    return graders::presentation::GradeWithOffice(root, 3001);
}
int Globals::GradePpt3002(std::string root) {
    return graders::presentation::GradeWithOffice(root, 3002);
}
int Globals::GradePpt3003(std::string root) {
    return graders::presentation::GradeWithOffice(root, 3003);
}
int Globals::GradePpt3004(std::string root) {
    return graders::presentation::GradeWithOffice(root, 3004);
}
int Globals::GradePpt3005(std::string root) {
    return graders::presentation::GradeWithOffice(root, 3005);
}
