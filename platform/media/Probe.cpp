/*
 * Opens the file and decodes until a first picture arrives; length, frame rate and stream details
 * are filled in after that. A failed open keeps its own error, and a file that gives no picture is
 * reported as damaged.
 */
#include "platform/media/FfmpegMedia.h"
#include "platform/media/MediaSource.h"

namespace plat::media::ffmpeg {

ProbeResult Probe(const std::filesystem::path& path) {
    ProbeResult result;
    MediaSource source;
    result.error = source.Open(path);
    result.codec = source.codec();
    if (!result.ok()) {
        return result;
    }
    AVFrame* frame = nullptr;
    bool video = false;
    std::int64_t ms = 0;
    for (;;) {
        const MediaSource::Step step = source.Next(frame, video, ms);
        // Sound that comes before the first picture is passed over.
        if (step == MediaSource::Step::Frame && video) {
            break;
        }
        if (step != MediaSource::Step::Frame) {
            result.error = MediaError::Damaged;
            return result;
        }
    }
    result.info.durationMs = source.DurationMs();
    AVStream* picture = source.videoStream();
    // An unknown rate comes back as 0/1, and dividing is skipped then, leaving fps at 0.
    const AVRational rate = av_guess_frame_rate(nullptr, picture, nullptr);
    result.info.video =
        VideoStreamInfo{source.codec(), source.videoDecoder()->width, source.videoDecoder()->height,
                        rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0};
    if (AVStream* sound = source.audioStream()) {
        result.info.audio = AudioStreamInfo{avcodec_get_name(sound->codecpar->codec_id),
                                            source.audioDecoder()->sample_rate,
                                            source.audioDecoder()->ch_layout.nb_channels};
    }
    return result;
}

}  // namespace plat::media::ffmpeg
