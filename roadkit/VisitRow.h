#pragma once
// The visit row of a question object that is going away: one tb_op_tm row, and the same text
// as a line of the trace log.

#include <string>

class CFrameMgr;

namespace roadkit {

// What an exam's stage writes in place of the question's operation id and result.
struct VisitAs {
    std::string op_id;
    int result = 0;
};

// The statement as the trace log shows it, with the values in place.
std::string VisitRowText(const CFrameMgr& question, const VisitAs* as = nullptr);

// Writes the row (bound values) when the database is open, and the text to the trace log.
void WriteVisitRow(const CFrameMgr& question, const VisitAs* as = nullptr);

}  // namespace roadkit
