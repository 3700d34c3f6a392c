/*
 * Builds the path of a question's lesson, looks it up on the disk and words file names for the
 * learner without the machine's folders.
 */
#include "video/LessonFile.h"

#include "app/Globals.h"
#include "platform/base/Paths.h"

namespace fs = std::filesystem;

namespace video {

fs::path LessonPath(int question_id) {
    return Globals::ExePath() / "video" / (std::to_string(question_id) + ".wmv");
}

std::optional<fs::path> FindLesson(int question_id) {
    const fs::path asked = LessonPath(question_id);
    return plat::paths::Resolve(asked.parent_path(), asked.filename().string());
}

std::string ShownPath(const fs::path& file) {
    const fs::path base = Globals::ExePath().lexically_normal();
    const fs::path inside = file.lexically_normal().lexically_relative(base);
    // A file outside the program folder gives a relative path that starts with "..", and one on
    // another root gives an empty path; both are shown by file name alone.
    if (base.empty() || inside.empty() || *inside.begin() == "..") {
        return file.filename().string();
    }
    return inside.generic_string();
}

std::string MissingText(const fs::path& file) {
    return ShownPath(file) + " 不存在，无法播放！";
}

}  // namespace video
