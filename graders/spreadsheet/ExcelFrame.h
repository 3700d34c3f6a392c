#pragma once
// The one frame of the spreadsheet graders: the task folder, the first item, the answer file,
// the workbook opened (read-only, through the office documents), the graded sheet taken by name,
// the grader's items, and the error path: a box with the office's text, no further item.
//
// A grader is a function over ExcelGrading: it takes its items with Next() in order (the first
// is the one the frame appended) and reads the sheet's cells by row and column.

#include <array>
#include <string>
#include <string_view>

#include "graders/CCheckPoint.h"
#include "platform/office/Spreadsheet.h"

namespace graders::spreadsheet {

namespace ss = plat::office::Spreadsheet;

struct ExcelTask {
    int code;
    std::string_view folder;  // under the exam root, '\\'-separated
    std::string_view file;    // in the task folder
    std::string_view sheet;   // the graded worksheet
    std::array<int, 6> points;
    int items;
};

// The row of `code` (4001 to 4019, 4028), or null.
const ExcelTask* FindExcelTask(int code);

class ExcelGrading {
public:
    ExcelGrading(const ExcelTask& task, const ss::Workbook& book, CCheckPoint& first);

    // The task's next item: the first call answers the frame's first item, later calls append
    // the next one (its id and points from the task).
    CCheckPoint& Next();
    // A worksheet of the workbook by name, ASCII case ignored; raises the office's error when
    // no sheet has that name.
    const ss::Worksheet& Sheet(std::string_view name) const;
    // The graded sheet, and another sheet made the graded one.
    const ss::Worksheet& sheet() const { return *m_sheet; }
    void Use(std::string_view name) { m_sheet = &Sheet(name); }
    // A cell of the graded sheet by row and column, from 1; a range by its corners ("A1", "E1").
    ss::CellRange Cell(int row, int column) const { return m_sheet->Cells().Item(row, column); }
    ss::CellRange Range(const std::string& from, const std::string& to) const {
        return m_sheet->Cells().Range(from, to);
    }

private:
    const ExcelTask& m_task;
    const ss::Workbook& m_book;
    const ss::Worksheet* m_sheet;
    CCheckPoint* m_first;
    int m_number = 0;
};

// Sets an item's result: passed with `pass`, or failed with `failure`.
void SetResult(CCheckPoint& item, bool passed, std::string_view pass, std::string_view failure);

using ExcelItems = void (*)(ExcelGrading&);

// Runs the frame of `code` with its items on the exam root `root`. Answers 0.
int RunExcelTask(const std::string& root, int code, ExcelItems items);

}  // namespace graders::spreadsheet
