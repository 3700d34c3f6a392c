#pragma once
// The pages of the exam panel (control page, question grid, exam information) and of the exam's
// small popups (candidate information and rules, question selection), as page texts; the popup
// writes and shows them. Also the Chinese numerals of question numbers and the mapping between
// slot numbers and positions in the exam's question list, which leaves out slots without a
// question record.

#include <cstdint>
#include <string>

class CTest;

namespace exam {

// "一" .. "四十" for 1 to 40; the decimal number past 40.
std::string Numeral(int n);

// The list position of slot `slot` (both 1-based), or 0 when that slot has no question record.
int ListPosition(const CTest& paper, int slot);
// The slot number of list position `pos`, or 0 when there is none.
int SlotNumber(const CTest& paper, int pos);

struct PanelState {
    const CTest* paper = nullptr;
    int cur = 1;  // slot number
    std::int64_t end = 0;
    std::int64_t now = 0;
    std::string subject_name;
    std::string subject_key;
};

// The bar's starting width for the minutes left.
int BarWidth(std::int64_t end, std::int64_t now);

std::string ControlPage(const PanelState& state);
std::string GridPage(const PanelState& state);
std::string ExamInfoPage(const PanelState& state, const std::string& seat,
                         const std::string& id_card);
std::string CandidateInfoPage();
std::string CandidateRulesPage();
// The question selection of the paper: one part holding every slot, labelled with the paper's
// name and question count; "完成" means done in this exam.
std::string MockSelectPage(const CTest* paper, int part);

}  // namespace exam
