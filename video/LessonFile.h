#pragma once
// Where a question's lesson lies and how a video file is named to the learner. A question's
// lesson is <program folder>/video/<question id>.wmv: the file of that name is made for that
// question's task, and a question without one has no lesson. The learner is shown a file by its
// place in the installation ("video/8004.wmv"), never by the machine's path.

#include <filesystem>
#include <optional>
#include <string>

namespace video {

// <program folder>/video/<id>.wmv, whether or not it exists.
std::filesystem::path LessonPath(int question_id);

// The lesson file of question `id` as it stands on the disk (the name found without regard to
// case), or nothing when the question has none.
std::optional<std::filesystem::path> FindLesson(int question_id);

// `file` as the learner is shown it: relative to the program folder with "/" between the parts
// when it lies inside it, else its file name alone.
std::string ShownPath(const std::filesystem::path& file);

// The text that tells the learner that `file` is missing: "video/8004.wmv 不存在，无法播放！".
std::string MissingText(const std::filesystem::path& file);

// What 视频演示 tells the learner on a question that has no lesson.
inline constexpr const char* kNoLessonText = "本题暂无视频讲解";

}  // namespace video
