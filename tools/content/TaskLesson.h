#pragma once
// The lessons of the questions that have no demonstration (the real tasks and the choice
// questions): written slides, each lighting one line of the question's statement with how to do
// it beneath, and each slide's words spoken in Mandarin; encoded as WMV in ASF as the system's
// lessons are. A slide lasts as long as its words take to say (estimated from the text, so that
// the catalogue knows a lesson's length before the lesson is made).

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct LessonSlide {
    std::vector<std::string> lines;  // the statement as shown
    int lit = -1;                    // the line this slide is about; -1 none
    std::string notes_title;  // the box under the lines ("操作方法", "解析"); empty: none
    std::vector<std::string> notes;
    std::string words;  // what is said while it shows
};

struct TaskLessonScript {
    int question;      // whose 视频演示 plays it: the file is video/<question>.wmv
    int chapter;       // where the lesson lists put it
    std::string desc;  // its line in the lesson lists
    std::string heading;
    std::vector<LessonSlide> slides;

    std::string FileName() const { return std::to_string(question) + ".wmv"; }
};

class TaskLesson {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    // Slides stand still: two pictures a second and a keyframe every ten seconds keep a lesson
    // small.
    static constexpr int kFps = 2;
    static constexpr int kKeyframeSeconds = 10;

    // The sample's lessons of this kind: one for each real-task question and each choice
    // question.
    static std::vector<TaskLessonScript> SampleLessons();

    // How long a slide shows: room for its words (estimated), at least 4 seconds.
    static int SlideSeconds(const LessonSlide& slide);
    static int Seconds(const TaskLessonScript& script);

    // Writes the lesson to `file`. Returns an error text, empty on success.
    static std::string Write(const std::filesystem::path& file, const TaskLessonScript& script);
};

// The real-task questions' lessons (RealTaskQuestions.cpp) and the choice questions' lessons
// (SampleChoices.cpp).
std::vector<TaskLessonScript> RealTaskLessons();
std::vector<TaskLessonScript> ChoiceLessons();

}  // namespace content
