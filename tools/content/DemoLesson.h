#pragma once
// The course's lessons, each made from the demonstration of one question of its chapter: the
// question's frames on method 1's way, the pointer gliding to each place and the ripple of each
// click, and each step's words spoken in Mandarin; encoded as WMV in ASF as the system's lessons
// are.

#include <filesystem>
#include <span>
#include <string>

namespace content {

struct ChapterLesson {
    int chapter;
    int question;      // whose demonstration it shows
    const char* file;  // in the video folder
    const char* desc;
};

class DemoLesson {
public:
    static constexpr int kStepSeconds = 4;  // each frame of the way, spoken words included
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;
    static constexpr int kFps = 10;

    static std::span<const ChapterLesson> Lessons();
    // The lesson's length in seconds (known before it is made, for the catalogue).
    static int Seconds(const ChapterLesson& lesson);
    // Writes the lesson of `lesson.question` to `file`. Returns an error text, empty on success.
    static std::string Write(const std::filesystem::path& file, const ChapterLesson& lesson);
};

}  // namespace content
