#pragma once
// The sample's lesson videos: real Windows Media files (ASF with WMV 8 pictures and WMA 2 sound),
// a clock running over a moving bar so that every frame differs and shows its own time, and a
// tone that beeps at each second.

#include <filesystem>
#include <string>

namespace content {

struct LessonVideoSpec {
    int seconds = 20;
    int width = 800;
    int height = 600;
    int fps = 15;
    int keyframeSeconds = 2;
    bool picture = true;
    bool sound = true;
    // The whole picture moves (a drifting pattern under the clock), as in a filmed lesson.
    bool fullMotion = false;
};

// Returns an error text, empty on success.
std::string WriteLessonVideo(const std::filesystem::path& file, const LessonVideoSpec& spec = {});

}  // namespace content
