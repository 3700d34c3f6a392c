#pragma once
// The notation of the presentation graders' tables and the one frame that runs them.
//
// A grader is a task folder, an answer file and a list of items. Each item is a test over the
// opened presentation (the object model of platform/office/Presentation.h) with its points, its
// pass text and its failure text. A test answers whether the learner's result meets the item; a
// shortfall is never an error. A test that reads past what the presentation holds (a slide
// beyond the last one) raises plat::office::Error, which ends grading: the item under way stays
// failed without a text and no further item is appended.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/office/DocumentSource.h"
#include "platform/office/Presentation.h"

namespace graders::presentation {

namespace P = plat::office::Presentation;

struct PresentationItem {
    int points;
    bool (*test)(const P::Presentation&);
    std::string_view pass;
    std::string_view failure;
};

struct PresentationTask {
    int code;
    std::string_view answer;  // the answer file's name in the task folder
    std::span<const PresentationItem> items;
};

// The task of grader `code` (3001 to 3005); null for any other code.
const PresentationTask* FindPresentationTask(int code);

// Runs the table of `code` on its task folder under `root`, reading the answer through
// `office`: nothing when the folder is missing, item 1 alone when the answer file is missing.
// Answers 0.
int RunPresentationTask(const std::string& root, int code, plat::office::DocumentSource& office);

// The box shown when the office cannot be started.
inline constexpr std::string_view kNoOfficeText =
    "无法启动PowerPoint分析，请核实系统是否按照Office PowerPoint模块，如不安装，则无法进行分析";
// The box shown for an error without a text.
inline constexpr std::string_view kNoErrorText = "无法获取错误信息。";
inline constexpr std::string_view kNoAnswerText = "未检测到答案文件";

}  // namespace graders::presentation
