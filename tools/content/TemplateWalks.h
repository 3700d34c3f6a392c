#pragma once
// The template questions the sample course keeps: each walks through one real operation of the
// word processor on frames that show it step by step (the menu opened at the command, the dialog
// it opens with the values it sets, the document as the operation leaves it). A template judges
// nothing: the learner watches its frames and its demonstration. The other template ids are left
// out of the course.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/SlideScriptWriter.h"

namespace content {

struct TemplateWalk {
    // What the finished document shows of the operation.
    enum class Outcome { kPageNumber, kFont, kParagraph, kColumns, kMargins };
    int id;
    const char* task;    // "插入页码"
    int title;           // the menu's bar title (1 .. 10)
    int item;            // the command's item on the title's panel
    const char* fields;  // the dialog's labels, separated by '|'
    const char* values;  // what the walk sets in each of them, separated by '|'
    const char* result;  // what the finished document shows ("正文分为两栏")
    Outcome outcome;
};

class TemplateWalks {
public:
    static constexpr int kFrames = 3;   // the menu, the dialog, the finished document
    static constexpr int kChapter = 5;  // the demonstrations' chapter of unit study

    static std::span<const TemplateWalk> All();
    static const TemplateWalk* Find(int id);
    // The point a walk is filed under: the demonstrations' chapter, named by the walk's task.
    static const KnowledgePoint& Point(const TemplateWalk& walk);

    // The requirement: the task, then what the frames show.
    static std::string Requirement(const TemplateWalk& walk);
    static std::string FramePicture(const TemplateWalk& walk, int n);
    static QuestionContent Content(const TemplateWalk& walk);
    static SlideScriptWriter Demonstration(const TemplateWalk& walk);

    // Where the command's item and the dialog's OK button lie on frames 1 and 2.
    static plat::Rect ItemBox(const TemplateWalk& walk);
    static plat::Rect OkBox();
    // The open menu panel frame 1 shows.
    static plat::Rect PanelBox(const TemplateWalk& walk);
    // The part of the page the finished document changes, marked on the last frame.
    static plat::Rect ResultBox(const TemplateWalk& walk);
};

}  // namespace content
