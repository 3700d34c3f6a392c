#pragma once
// The sample's lesson videos: real Windows Media files (ASF with WMV 8 pictures and WMA 2 sound),
// a clock running over a moving bar so that every frame differs and shows its own time, and a
// tone that beeps at each second.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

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
    int bitRate = 1'200'000;
    int soundBitRate = 32'000;
};

inline constexpr int kLessonSoundRate = 22050;

// A lesson whose pictures are drawn one by one and whose sound is given whole.
struct LessonTrack {
    int width = 480;
    int height = 360;
    int fps = 10;
    int keyframeSeconds = 2;
    int bitRate = 200'000;
    int soundBitRate = 32'000;
    int frames = 0;
    // Draws picture `index` into a width x height bitmap.
    std::function<void(int index, plat::gfx::Bitmap& picture)> draw;
    std::vector<float> sound;  // mono at kLessonSoundRate; silence after its end
};

// Returns an error text, empty on success.
std::string WriteLessonVideo(const std::filesystem::path& file, const LessonVideoSpec& spec = {});
// Returns an error text, empty on success.
std::string WriteLessonTrack(const std::filesystem::path& file, const LessonTrack& track);

}  // namespace content
