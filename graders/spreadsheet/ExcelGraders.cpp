/*
 * Ties each spreadsheet task code to the function that grades it. RegisterGraders pairs the codes
 * with Globals functions, totals each task's points from the task table and hands the three to
 * RegisterGrader. When called, a Globals function forwards the exam root to RunExcelTask with its
 * code and its item function, so files and errors are handled by the frame and only the judging
 * differs. A new task needs a table row, an item function, a forwarder and an entry in the list
 * here.
 */
#include "graders/spreadsheet/ExcelGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"

namespace graders::spreadsheet {

void RegisterGraders() {
    const std::pair<int, int (*)(std::string)> graders[] = {
        {4001, &Globals::GradeExcel4001}, {4002, &Globals::GradeExcel4002},
        {4003, &Globals::GradeExcel4003}, {4004, &Globals::GradeExcel4004},
        {4005, &Globals::GradeExcel4005}, {4006, &Globals::GradeExcel4006},
        {4007, &Globals::GradeExcel4007}, {4008, &Globals::GradeExcel4008},
        {4009, &Globals::GradeExcel4009}, {4010, &Globals::GradeExcel4010},
        {4011, &Globals::GradeExcel4011}, {4012, &Globals::GradeExcel4012},
        {4013, &Globals::GradeExcel4013}, {4014, &Globals::GradeExcel4014},
        {4015, &Globals::GradeExcel4015}, {4016, &Globals::GradeExcel4016},
        {4017, &Globals::GradeExcel4017}, {4018, &Globals::GradeExcel4018},
        {4019, &Globals::GradeExcel4019}, {4028, &Globals::GradeExcel4028},
    };
    for (auto [code, grader] : graders) {
        // The row is used without a null test, so every code in the list above must have a row in
        // the task table.
        const ExcelTask* task = FindExcelTask(code);
        int points = 0;
        // Only the first `items` entries count, and that number must not exceed the array's six.
        // Task 4002 has points 3, 1, 1 and three items, so it registers 5.
        for (int i = 0; i < task->items; ++i) {
            points += task->points[i];
        }
        RegisterGrader(code, grader, points);
    }
}

}  // namespace graders::spreadsheet

// The code chooses the workbook, sheet and points, while the function pointer chooses the tests.
// Both must name the same task, or one task's workbook would be judged by another's rules. The
// forwarders below follow the same pattern.
int Globals::GradeExcel4001(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4001, &graders::spreadsheet::Items4001);
}
int Globals::GradeExcel4002(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4002, &graders::spreadsheet::Items4002);
}
int Globals::GradeExcel4003(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4003, &graders::spreadsheet::Items4003);
}
// The second item is appended only once the pivot table's place has passed, so a misplaced table
// leaves one item, not two.
int Globals::GradeExcel4004(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4004, &graders::spreadsheet::Items4004);
}
int Globals::GradeExcel4005(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4005, &graders::spreadsheet::Items4005);
}
int Globals::GradeExcel4006(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4006, &graders::spreadsheet::Items4006);
}
int Globals::GradeExcel4007(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4007, &graders::spreadsheet::Items4007);
}
int Globals::GradeExcel4008(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4008, &graders::spreadsheet::Items4008);
}
int Globals::GradeExcel4009(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4009, &graders::spreadsheet::Items4009);
}
int Globals::GradeExcel4010(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4010, &graders::spreadsheet::Items4010);
}
int Globals::GradeExcel4011(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4011, &graders::spreadsheet::Items4011);
}
int Globals::GradeExcel4012(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4012, &graders::spreadsheet::Items4012);
}
int Globals::GradeExcel4013(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4013, &graders::spreadsheet::Items4013);
}
int Globals::GradeExcel4014(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4014, &graders::spreadsheet::Items4014);
}
int Globals::GradeExcel4015(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4015, &graders::spreadsheet::Items4015);
}
// The filter item reads the sheet named in the task row; the item function then switches to Sheet2
// for the sort.
int Globals::GradeExcel4016(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4016, &graders::spreadsheet::Items4016);
}
int Globals::GradeExcel4017(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4017, &graders::spreadsheet::Items4017);
}
int Globals::GradeExcel4018(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4018, &graders::spreadsheet::Items4018);
}
int Globals::GradeExcel4019(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4019, &graders::spreadsheet::Items4019);
}
// The item function reads nothing from the workbook, yet the frame still opens it first. With no
// answer file, the result is therefore the single item with the missing-file message.
int Globals::GradeExcel4028(std::string root) {
    return graders::spreadsheet::RunExcelTask(root, 4028, &graders::spreadsheet::Items4028);
}
