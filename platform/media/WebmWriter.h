#pragma once
// Encodes pictures and sound as a live WebM stream (VP8 and Opus) and hands its bytes to a sink
// as they are made.
//
// Built for playing while it is written: timestamps are kept as given (a stream that starts at
// 10 s says so), VP8 runs in real-time mode on one thread and returns each picture at once,
// there is a keyframe at the start and at most kKeyframeSpacingMs after the one before, the
// first cluster goes out as soon as its first picture is in, and later clusters at least every
// second. Sound is resampled to 48 kHz.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>

#include "platform/media/ByteSink.h"
#include "platform/media/FfmpegPointers.h"

namespace plat::media {

class WebmWriter {
public:
    static constexpr std::int64_t kKeyframeSpacingMs = 2000;
    static constexpr int kSoundRate = 48000;
    // A browser's WebM reader takes a cluster's blocks only in time order, whatever their
    // track: packets wait to be written in order, at most this long for the other track.
    static constexpr std::int64_t kInterleaveSpanMs = 1000;

    // Takes the next bytes of the stream; false refuses them and ends the writing.
    using Sink = ByteSink;

    explicit WebmWriter(Sink sink) : sink_(std::move(sink)) {}
    ~WebmWriter();
    WebmWriter(const WebmWriter&) = delete;
    WebmWriter& operator=(const WebmWriter&) = delete;

    // Sets up the encoders and writes the stream's header. Sound before `startMs` is left out.
    // False when that fails or the sink refuses the header.
    bool Open(int width, int height, double fps, bool withSound, std::int64_t startMs);

    // Each returns false once the stream cannot go on (the sink refused, or the muxer failed).
    // A picture not later than the one before is dropped.
    bool WritePicture(const AVFrame* frame, std::int64_t ms);
    bool WriteSound(const AVFrame* frame, std::int64_t ms);
    // Flushes the encoders and ends the stream.
    bool Finish();

    bool refused() const { return refused_; }

private:
    static int WriteBytes(void* self, std::uint8_t* data, int size);
    bool EncodeSoundFrames(bool flush);
    bool Drain(AVCodecContext* encoder, AVStream* stream);
    // Writes the waiting packets in time order; `all` writes every one.
    bool WritePending(bool all);

    Sink sink_;
    AVFormatContext* output_ = nullptr;
    AVStream* pictureStream_ = nullptr;
    AVStream* soundStream_ = nullptr;
    ff::CodecPtr pictureEncoder_;
    ff::CodecPtr soundEncoder_;
    ff::ScalerPtr scaler_;
    ff::ResamplerPtr resampler_;
    ff::FifoPtr fifo_;
    ff::FramePtr picture_ = ff::NewFrame();
    ff::FramePtr sound_ = ff::NewFrame();
    ff::PacketPtr packet_ = ff::NewPacket();
    int width_ = 0;
    int height_ = 0;
    std::int64_t frameMs_ = 66;
    std::int64_t lastPictureMs_ = -1;
    std::int64_t lastKeyMs_ = -1;
    std::int64_t startMs_ = 0;
    bool firstClusterSent_ = false;
    std::deque<ff::PacketPtr> pending_[2];  // pictures, sound
    std::int64_t lastWrittenMs_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t nextSoundSample_ = -1;  // in 1/48000 s, the start of what the queue holds
    bool refused_ = false;
    bool failed_ = false;
};

}  // namespace plat::media
