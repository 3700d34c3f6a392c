#pragma once
// Why a video file cannot be played, as a kind and in the learner's words.

#include <string>
#include <string_view>

namespace plat::media {

enum class MediaError {
    None,
    Missing,    // no such file
    NotMedia,   // not a file the player reads
    NoVideo,    // sound only
    NoDecoder,  // a video format this machine cannot decode
    Damaged,    // the data is broken
};

// The reason shown after "<path> 无法播放：". `codec` names the format for NoDecoder.
std::string DescribeMediaError(MediaError error, std::string_view codec = {});

}  // namespace plat::media
