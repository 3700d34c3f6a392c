#pragma once
// The spreadsheet graders 4001 to 4019 and 4028: each a list of items run by the one frame
// (ExcelFrame.h) on its task's workbook.

#include "graders/spreadsheet/ExcelFrame.h"

namespace graders::spreadsheet {

// Registers Globals::GradeExcel4001 to GradeExcel4019 and GradeExcel4028.
void RegisterGraders();

// The items of each grader (FormulaGraders.cpp, FormatGraders.cpp, ChartGraders.cpp,
// FilterGraders.cpp).
void Items4001(ExcelGrading& g);
void Items4002(ExcelGrading& g);
void Items4003(ExcelGrading& g);
void Items4004(ExcelGrading& g);
void Items4005(ExcelGrading& g);
void Items4006(ExcelGrading& g);
void Items4007(ExcelGrading& g);
void Items4008(ExcelGrading& g);
void Items4009(ExcelGrading& g);
void Items4010(ExcelGrading& g);
void Items4011(ExcelGrading& g);
void Items4012(ExcelGrading& g);
void Items4013(ExcelGrading& g);
void Items4014(ExcelGrading& g);
void Items4015(ExcelGrading& g);
void Items4016(ExcelGrading& g);
void Items4017(ExcelGrading& g);
void Items4018(ExcelGrading& g);
void Items4019(ExcelGrading& g);
void Items4028(ExcelGrading& g);

}  // namespace graders::spreadsheet
