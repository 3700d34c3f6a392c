#pragma once
// A video file opened for decoding: its streams, its decoders and its frames in file order, with
// broken data skipped and a stretch of it without pictures reported as damage.
//
// Only local files of the usual video containers are opened: the reader follows no reference to
// another file or address that a file may carry (play lists, concatenation lists).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/media/FfmpegPointers.h"
#include "platform/media/MediaError.h"

namespace plat::media {

class MediaSource {
public:
    // Media time that may pass without a decoded picture before the data counts as damaged.
    static constexpr std::int64_t kDamageSpanMs = 5000;

    enum class Step { Frame, End, Damaged, Cancelled };

    explicit MediaSource(std::stop_token stop = {}) : stop_(std::move(stop)) {}
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;

    // Opens the file and the decoder of its picture (and, when it has one it can decode, of its
    // sound). On failure `codec` names a format without decoder.
    MediaError Open(const std::filesystem::path& path);

    // Starts reading at the picture that shows at `ms` or just before it.
    void SeekTo(std::int64_t ms);

    // The next decoded frame in `frame`, with `video` telling which stream and `ms` its media
    // time. Damaged: no picture for kDamageSpanMs of media since `DamagedAtMs()`.
    Step Next(AVFrame*& frame, bool& video, std::int64_t& ms);

    std::int64_t DurationMs() const;
    std::int64_t DamagedAtMs() const { return lastPictureMs_; }
    const std::string& codec() const { return codec_; }
    AVCodecContext* videoDecoder() const { return video_.get(); }
    AVCodecContext* audioDecoder() const { return audio_.get(); }
    AVStream* videoStream() const {
        return videoIndex_ < 0 ? nullptr : input_->streams[videoIndex_];
    }
    AVStream* audioStream() const {
        return audioIndex_ < 0 ? nullptr : input_->streams[audioIndex_];
    }
    bool stopped() const { return stop_.stop_requested(); }

private:
    static int Interrupted(void* self);
    bool ReceiveFrom(AVCodecContext* decoder, int index);
    std::int64_t MediaMs(std::int64_t ts, int index) const;

    std::stop_token stop_;
    ff::InputPtr input_;
    ff::CodecPtr video_;
    ff::CodecPtr audio_;
    int videoIndex_ = -1;
    int audioIndex_ = -1;
    std::int64_t startUs_ = 0;
    std::string codec_;
    ff::PacketPtr packet_ = ff::NewPacket();
    ff::FramePtr frame_ = ff::NewFrame();
    bool draining_ = false;
    int readErrors_ = 0;
    std::int64_t lastPictureMs_ = 0;
    std::int64_t lastVideoMs_ = AV_NOPTS_VALUE;
    std::int64_t lastAudioMs_ = AV_NOPTS_VALUE;
};

}  // namespace plat::media
