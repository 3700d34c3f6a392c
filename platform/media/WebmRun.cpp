/*
 * Transcodes a file from a start time into the sink: the source is opened, the writer sends its
 * header, then frames pass from one to the other until the file ends, breaks, or the run is
 * stopped. Decoding may begin before the start time, so earlier pictures are decoded and the
 * latest is kept, to be shown at that time. Errors before the loop leave the end state at its
 * default, Failed, unless the run was cancelled.
 */
#include <algorithm>

#include "platform/media/FfmpegMedia.h"
#include "platform/media/MediaSource.h"
#include "platform/media/WebmWriter.h"

namespace plat::media::ffmpeg {

namespace {

// How late a file's first picture may come and still be shown from the start.
constexpr std::int64_t kLateStartMs = 500;

}  // namespace

RunResult RunWebm(const std::filesystem::path& path, std::int64_t fromMs, const ByteSink& sink,
                  std::stop_token stop) {
    RunResult result;
    fromMs = std::max<std::int64_t>(fromMs, 0);
    MediaSource source(stop);
    result.error = source.Open(path);
    result.codec = source.codec();
    if (result.error != MediaError::None) {
        return result;
    }
    AVCodecContext* decoder = source.videoDecoder();
    const AVRational rate = av_guess_frame_rate(nullptr, source.videoStream(), nullptr);
    WebmWriter writer(sink);
    if (!writer.Open(decoder->width, decoder->height,
                     rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0,
                     source.audioDecoder() != nullptr, fromMs)) {
        // A refused or stopped run also makes Open fail; that is a cancellation and not a lack of
        // encoders.
        if (writer.refused() || source.stopped()) {
            result.end = RunResult::End::Cancelled;
        } else {
            result.error = MediaError::NoDecoder;
            result.codec = "vp8/opus";
        }
        return result;
    }
    source.SeekTo(fromMs);

    // The last picture before the start time, shown at the start time.
    ff::FramePtr held = ff::NewFrame();
    bool holding = false;
    auto picture = [&](const AVFrame* frame, std::int64_t ms) {
        if (result.firstPictureMs < 0) {
            result.firstPictureMs = ms;
        }
        result.lastPictureMs = ms;
        return writer.WritePicture(frame, ms);
    };

    for (;;) {
        AVFrame* frame = nullptr;
        bool video = false;
        std::int64_t ms = 0;
        const MediaSource::Step step = source.Next(frame, video, ms);
        if (step == MediaSource::Step::Frame) {
            bool going = true;
            if (video) {
                if (ms < fromMs) {
                    // Held by reference because Next reuses its frame; each earlier picture
                    // replaces the one before.
                    av_frame_unref(held.get());
                    holding = av_frame_ref(held.get(), frame) >= 0;
                    continue;
                }
                // With fromMs 10000, pictures at 9960 and 10040 give the held one stamped 10000,
                // then 10040; a picture at exactly 10000 makes the held one unnecessary.
                if (result.firstPictureMs < 0 && ms > fromMs) {
                    if (holding) {
                        going = picture(held.get(), fromMs);
                    } else if (ms - fromMs <= kLateStartMs) {
                        ms = fromMs;  // a file whose first picture comes a little after its start
                    }
                }
                holding = false;
                going = going && picture(frame, ms);
            } else if (ms + frame->nb_samples * 1000LL / std::max(1, frame->sample_rate) >=
                       fromMs) {
                // A sound frame overlapping the start is kept whole: 1024 samples at 48000 from
                // 9980 end at 10001, past a start of 10000.
                going = writer.WriteSound(frame, ms);
            }
            if (!going) {
                // A writer failure without refusal or stop is reported as damage, at the last
                // picture passed on or the start if there was none.
                result.end = writer.refused() || source.stopped() ? RunResult::End::Cancelled
                                                                  : RunResult::End::Damaged;
                result.damagedAtMs = std::max<std::int64_t>(result.lastPictureMs, fromMs);
                return result;
            }
            continue;
        }
        if (step == MediaSource::Step::Cancelled) {
            result.end = RunResult::End::Cancelled;
            return result;
        }
        if (holding && result.firstPictureMs < 0) {
            picture(held.get(), fromMs);  // a start at the very end shows the last picture
        }
        if (step == MediaSource::Step::Damaged) {
            result.end = RunResult::End::Damaged;
            result.damagedAtMs = source.DamagedAtMs();
        } else {
            result.end = RunResult::End::Finished;
        }
        // Finish can also fail because the sink refuses the last bytes, which turns the result
        // into a cancellation.
        if (!writer.Finish() && (writer.refused() || source.stopped())) {
            result.end = RunResult::End::Cancelled;
        }
        return result;
    }
}

}  // namespace plat::media::ffmpeg
