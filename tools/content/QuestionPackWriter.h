#pragma once
// Writes a whole question for the engine to open: its pack db/<id>.dll with one frame picture
// per frame (frame<n>.jpg, the frame's hot spots outlined), its enciphered course file and,
// when given, its demonstration script; and the engine's pictures of the resource folder
// (images/finish.bmp, images/yes.png) when they are missing.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/CourseWriter.h"

namespace content {

struct QuestionFrame {
    std::string caption;                // drawn on the picture
    std::vector<plat::Rect> hot_spots;  // outlined on the picture
    std::vector<CourseFigure> figures;
    plat::Rect hint_box;
    std::vector<CourseHintLine> lines;
};

struct QuestionContent {
    int id = 0;
    int width = 800;
    int height = 600;
    std::vector<QuestionFrame> frames;
    std::string slide;  // demonstration script entry (plain bytes), empty = none
};

class QuestionPackWriter {
public:
    // The course file of the question (frame pictures named frame<n>.jpg).
    static CourseWriter Course(const QuestionContent& q);
    // The JPEG picture of frame n (1-based) of the question.
    static std::string FramePicture(const QuestionContent& q, int n);
    // Writes db/<id>.dll into the program folder. Returns an error text, empty on success.
    static std::string Write(const std::filesystem::path& program_folder, const QuestionContent& q);
    // Writes resource/images/finish.bmp and resource/images/yes.png when they are missing.
    static std::string WriteEnginePictures(const std::filesystem::path& program_folder);
    // A small sample question: `frames` frames, each with one hot spot and `methods` hint lines.
    static QuestionContent Sample(int id, int frames, int methods = 1);
};

}  // namespace content
