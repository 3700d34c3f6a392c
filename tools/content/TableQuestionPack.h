#pragma once
// Writes a scripted question's whole pack from its table alone: frame pictures that look like
// the simulated word processor with every hot spot drawn as a visible target (buttons, fields,
// check boxes, drag and drawing marks), a course file with one hint line per method of each
// frame and the hot spots as hint figures, the image-button pictures the frames use, the drag
// picture file, and a demonstration script that performs method 1 of every frame on the way
// from frame 1 to the last.

#include <filesystem>
#include <string>
#include <vector>

#include "questions/QuestionTable.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/SlideScriptWriter.h"

namespace content {

class TableQuestionPack {
public:
    // The frames a template question's pack shows (it has no table of its own).
    static constexpr int kTemplateFrames = 2;

    // The frames the question's pack shows: its table's, or a template's (TemplateWalks::Frames
    // for one the course keeps).
    static int FrameCount(const questions::QuestionTable& table);
    // Frames, hot spots, hint figures and hint lines of the question.
    static QuestionContent Content(const questions::QuestionTable& table);
    // The JPEG picture of frame n (1-based).
    static std::string FramePicture(const questions::QuestionTable& table, int n);
    // Method 1 of every frame on the way to the last frame; for a template, its frames shown in
    // turn.
    static SlideScriptWriter Demonstration(const questions::QuestionTable& table);
    // The frames method 1 leads through, frame 1 first, ending at the last frame (or where the
    // way stops).
    static std::vector<int> MethodOneWay(const questions::QuestionTable& table);

    // Writes db/<id>.dll and, for a drag question, <id>/bk_drag.jpg into the program folder.
    // Returns an error text, empty on success.
    static std::string Write(const std::filesystem::path& program_folder,
                             const questions::QuestionTable& table);
    // Writes the pack of every question the program has a table for, and of the templates the
    // course keeps (TemplateWalks); the other templates have none.
    static std::string WriteEveryTable(const std::filesystem::path& program_folder);
};

}  // namespace content
