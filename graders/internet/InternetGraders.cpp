/*
 * Connects the codes 5001 to 5006 with their entry points and registers what each is worth. Both
 * the total and the later run in RunInternetTask draw on InternetItems, so the two agree as long
 * as an entry point passes on the code it is registered under.
 */
#include "graders/internet/InternetGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"
#include "graders/internet/InternetTable.h"

namespace graders::internet {

void RegisterGraders() {
    // A further code needs a row here, an entry point below and a case in InternetItems.
    const std::pair<int, int (*)(std::string)> graders[] = {
        {5001, &Globals::GradeInternet5001}, {5002, &Globals::GradeInternet5002},
        {5003, &Globals::GradeInternet5003}, {5004, &Globals::GradeInternet5004},
        {5005, &Globals::GradeInternet5005}, {5006, &Globals::GradeInternet5006},
    };
    for (auto [code, grader] : graders) {
        // Each of the six tables gives 1 + 2 + 2 = 5.
        int points = 0;
        for (const InternetItem& item : InternetItems(code)) {
            points += item.points;
        }
        RegisterGrader(code, grader, points);
    }
}

}  // namespace graders::internet

int Globals::GradeInternet5001(std::string root) {
    return graders::internet::RunInternetTask(root, 5001);
}
int Globals::GradeInternet5002(std::string root) {
    return graders::internet::RunInternetTask(root, 5002);
}
int Globals::GradeInternet5003(std::string root) {
    return graders::internet::RunInternetTask(root, 5003);
}
int Globals::GradeInternet5004(std::string root) {
    return graders::internet::RunInternetTask(root, 5004);
}
int Globals::GradeInternet5005(std::string root) {
    return graders::internet::RunInternetTask(root, 5005);
}
int Globals::GradeInternet5006(std::string root) {
    return graders::internet::RunInternetTask(root, 5006);
}
