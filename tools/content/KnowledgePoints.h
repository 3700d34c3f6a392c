#pragma once
// The knowledge points of the sample's unit study and the point each operation question belongs
// to: the point that names what the question trains, read from the command its way gives last
// (a menu item's or a context-menu command's label, a toolbar button's caption), or, for a
// question without a command, from what it acts on (text, a table, a graphic).

#include <string>
#include <vector>

#include "questions/QuestionTable.h"

namespace content {

struct KnowledgePoint {
    int chapter;
    int point;
    std::string name;
};

// The chapters' points, chapter by chapter.
const std::vector<KnowledgePoint>& KnowledgePoints();

// What the question trains, as its point is chosen by: the last command on method 1's way
// ("页面设置", "对象属性", "插入表题"), or "文字", "表格", "图形", "图片" for a question whose
// way gives no command, by what its first place is.
std::string TrainedOperation(const questions::QuestionTable& table);

// The point of `operation`; nullptr for an operation the sample does not file.
const KnowledgePoint* PointOfOperation(const std::string& operation);

// The point question `table` belongs to; nullptr where its operation is not filed.
const KnowledgePoint* KnowledgePointOf(const questions::QuestionTable& table);

}  // namespace content
