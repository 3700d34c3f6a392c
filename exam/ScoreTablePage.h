#pragma once
// The frame of a score page with a table: the head (with the installed jQuery, which marks the
// row under the pointer and the clicked one), the table's opening with its header row, which
// stays on top while the rows scroll under it, and the footer with the score line and btn_ok
// "退出考场". The real-task paper and the objective paper write their rows between the two.

#include <string>

namespace exam {

// From the document type to the table's opening; `header` is one whole header row.
std::string ScoreTableHead(const std::string& header);

// The table's end and the footer; `score` is the score line's text, red when `red`.
std::string ScoreTableFoot(const std::string& score, bool red);

}  // namespace exam
