#pragma once
// The statements of the office tasks whose files carry no instructions of their own: for each
// grader code, what every graded item asks (with the values its grader compares with), and how a
// LibreOffice learner does the parts whose way is not plain. The real-task page and the steps
// pages (db/CZTS) show them; the item's id and points come from the grader's tables when shown.

#include <string_view>
#include <vector>

namespace content {

struct StatementItem {
    int id;                 // the grader's item id: code x 100 + item number
    std::string_view text;  // what the learner must do, with every value the item checks
};

struct TaskStatement {
    int code;
    std::vector<StatementItem> items;           // in the grader's order, one per item
    std::vector<std::string_view> libreoffice;  // steps of a LibreOffice learner
};

// The statement of grader `code`, or null for a task whose own files or pages say what to do.
const TaskStatement* FindTaskStatement(int code);

}  // namespace content
