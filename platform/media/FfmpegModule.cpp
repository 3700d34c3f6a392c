// The one export of vestro-media-ffmpeg.so (MediaModule.h).

#include "platform/media/FfmpegMedia.h"
#include "platform/media/MediaModule.h"

// Hands the loader a static table of the probe and run functions, so the returned pointer stays
// valid after the call.
extern "C" __attribute__((visibility("default"))) const plat::media::MediaCalls*
vestro_media_calls() {
    static const plat::media::MediaCalls calls{&plat::media::ffmpeg::Probe,
                                               &plat::media::ffmpeg::RunWebm};
    return &calls;
}
