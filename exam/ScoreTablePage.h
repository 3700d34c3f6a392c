#pragma once
// The frame of a score page with a table: the head, the table's opening with its header row
// written twice (the first stays fixed on top), and the footer with the score line and btn_ok
// "退出考场". The real-task paper and the objective paper write their rows between the two.

#include <string>

namespace exam {

// From the document type to the table's opening; `header` is one whole header row.
std::string ScoreTableHead(const std::string& header);

// The table's end and the footer; `score` is the score line's text, red when `red`.
std::string ScoreTableFoot(const std::string& score, bool red);

}  // namespace exam
