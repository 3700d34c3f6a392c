/*
 * Holds the fixed table of spreadsheet tasks and finds a row by its code. The frame takes the
 * file, sheet and item points from the row, and registration adds up the points. Point lists
 * shorter than six are filled with zeros, so {3, 1, 1} is stored as 3, 1, 1, 0, 0, 0; the last
 * column says how many entries count and must be kept in step with the list.
 */
#include "graders/spreadsheet/ExcelFrame.h"

namespace graders::spreadsheet {

namespace {

// code, task folder, workbook, graded sheet, the items' points, how many items
constexpr ExcelTask kTasks[] = {
    {4001, "\\excel2003_01", "\\考试.xls", "Sheet1", {4, 3}, 2},
    {4002, "\\excel2003_01", "\\考试.xls", "Sheet2", {3, 1, 1}, 3},
    {4003, "\\excel2003_01", "\\考试.xls", "Sheet3", {3}, 1},
    {4004, "\\excel2003_01", "\\考试.xls", "Sheet4", {3, 2}, 2},
    {4005, "\\excel2003_02", "\\考试.xls", "Sheet1", {2, 2, 2}, 3},
    {4006, "\\excel2003_02", "\\考试.xls", "Sheet2", {2, 1, 1, 1}, 4},
    {4007, "\\excel2003_02", "\\考试.xls", "Sheet3", {2}, 1},
    {4008, "\\excel2003_02", "\\考试.xls", "Sheet4", {1, 3}, 2},
    {4009, "\\excel2003_02", "\\考试.xls", "Sheet5", {1, 1, 1}, 3},
    {4010, "\\excel2003_03", "\\考试.xls", "Sheet1", {3, 4}, 2},
    {4011, "\\excel2003_03", "\\考试.xls", "Sheet2", {2, 1, 1, 1}, 4},
    {4012, "\\excel2003_03", "\\考试.xls", "Sheet3", {2, 1, 1, 1}, 4},
    {4013, "\\excel2003_03", "\\考试.xls", "Sheet4", {3}, 1},
    {4014, "\\excel2003_04", "\\Exam3.xls", "Sheet1", {1, 1, 1, 1, 1, 1}, 6},
    {4015, "\\excel2003_04", "\\Exam2.xls", "Sheet1", {3, 3}, 2},
    {4016, "\\excel2003_04", "\\Exam1.xls", "Sheet1", {4, 4}, 2},
    {4017, "\\excel2003_05", "\\exam3.xls", "Sheet1", {1, 1, 1, 2, 1}, 5},
    {4018, "\\excel2003_05", "\\exam2.xls", "Sheet1", {2, 2, 2}, 3},
    {4019, "\\excel2003_05", "\\exam1.xls", "Sheet1", {4, 4}, 2},
    {4028, "\\excel2003_05", "\\exam1.xls", "Sheet1", {4, 4}, 2},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. An unlisted code such as 4020 gives null.
const ExcelTask* FindExcelTask(int code) {
    for (const ExcelTask& task : kTasks) {
        if (task.code == code) {
            return &task;
        }
    }
    return nullptr;
}

}  // namespace graders::spreadsheet
