#pragma once
// What a question's steps achieve, where the steps alone leave it unsaid: the clause a
// requirement closes with ("取消首字下沉", "打开“翻译”对话框"), so that it reads as one task.

#include <string>

#include "questions/QuestionTable.h"

namespace content {

// The goal of question `table`'s way, or empty where its steps say it themselves.
std::string TaskGoal(const questions::QuestionTable& table);

}  // namespace content
