#pragma once
// The template questions the sample course keeps: each walks through one real operation of the
// word processor on frames that show it step by step (the menu opened at the command, the dialog
// it opens with its OK button marked, the finished document). A template judges nothing: the
// learner watches its frames and its demonstration. The other template ids are left out of the
// course.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/SlideScriptWriter.h"

namespace content {

struct TemplateWalk {
    int id;
    const char* task;    // "插入页码"
    int title;           // the menu's bar title (1 .. 10)
    int item;            // the command's item on the title's panel
    const char* fields;  // the dialog's labels, separated by '|'
};

class TemplateWalks {
public:
    static constexpr int kFrames = 3;  // the menu, the dialog, the finished document

    static std::span<const TemplateWalk> All();
    static const TemplateWalk* Find(int id);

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
};

}  // namespace content
