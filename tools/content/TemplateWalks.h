#pragma once
// The template questions the sample course keeps: each walks through one real operation of the
// word processor on frames that show it step by step (the menu opened at the command, the dialog
// it opens on the document as it is, each value set in turn, the document as the operation
// leaves it). A template judges nothing: the learner watches its frames and its demonstration.
// The other template ids are left out of the course.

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
    const char* task;     // "插入页码"
    int title;            // the menu's bar title (1 .. 10)
    int item;             // the command's item on the title's panel
    const char* fields;   // the dialog's labels, separated by '|'
    const char* values;   // what the walk sets in each of them, separated by '|'
    const char* opening;  // what each of them shows as the dialog opens on the document
    const char* result;   // what the finished document shows ("正文分为两栏")
    Outcome outcome;
};

class TemplateWalks {
public:
    static constexpr int kChapter = 5;  // the demonstrations' chapter of unit study

    static std::span<const TemplateWalk> All();
    static const TemplateWalk* Find(int id);
    // The point a walk is filed under: the demonstrations' chapter, named by the walk's task.
    static const KnowledgePoint& Point(const TemplateWalk& walk);

    // Its frames: the menu, the dialog as it opens, the dialog after each value set, the
    // finished document.
    static int Frames(const TemplateWalk& walk);
    // Where each frame's step presses (the command's item, each field in turn, or each click on
    // it, the dialog's OK button); the finished document's frame presses nowhere and has an
    // empty box.
    static plat::Rect PressOf(const TemplateWalk& walk, int n);
    // Where the value frame `n`'s step sets shows: where the step presses, but for a count an
    // arrow steps (设置分栏's 栏数), in its box.
    static plat::Rect ShownAt(const TemplateWalk& walk, int n);

    // The requirement: the task, then what the frames show.
    static std::string Requirement(const TemplateWalk& walk);
    static std::string FramePicture(const TemplateWalk& walk, int n);
    static QuestionContent Content(const TemplateWalk& walk);
    static SlideScriptWriter Demonstration(const TemplateWalk& walk);

    // Where the command's item lies on the first frame, the dialog's fields (the first 0) and
    // its OK button on the frames after.
    static plat::Rect ItemBox(const TemplateWalk& walk);
    static plat::Rect FieldBox(std::size_t field);
    static plat::Rect OkBox();
    // The open menu panel frame 1 shows.
    static plat::Rect PanelBox(const TemplateWalk& walk);
    // Where the finished document's heading stands: centred on the page, or over the first
    // column where the walk sets columns for the whole document.
    static plat::Rect HeadingBox(const TemplateWalk& walk);
    // The part of the page the finished document changes, which its last hint names.
    static plat::Rect ResultBox(const TemplateWalk& walk);
};

}  // namespace content
