/*
 * Encodes decoded pictures to VP8 and sound to Opus and muxes them as live WebM into the byte
 * sink. Open has to come first and Finish last, with pictures and sound given in between. Frames
 * are scaled or resampled, encoded, collected by Drain into two queues, and merged by time in
 * WritePending before FFmpeg hands the bytes to WriteBytes. A refusal by the sink and an encoding
 * or muxing failure are kept in two flags, and once either is set further pictures and sound are
 * turned away. Picture times are in milliseconds, sound positions in samples until Drain rescales
 * them.
 */
#include "platform/media/WebmWriter.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/opt.h>
}

namespace plat::media {

namespace {

constexpr int kIoBufferSize = 64 * 1024;
constexpr AVRational kMillisecond{1, 1000};

}  // namespace

// The muxer context does not free a custom pb, so it goes first; its buffer is freed through pb
// because FFmpeg may have replaced the one Open allocated.
WebmWriter::~WebmWriter() {
    if (output_) {
        if (output_->pb) {
            av_freep(&output_->pb->buffer);
            avio_context_free(&output_->pb);
        }
        avformat_free_context(output_);
    }
}

// FFmpeg calls this with finished bytes. A refusal is remembered, so the sink is not called again
// after it has said false.
int WebmWriter::WriteBytes(void* self, std::uint8_t* data, int size) {
    auto* writer = static_cast<WebmWriter*>(self);
    if (writer->refused_ || !writer->sink_(data, static_cast<std::size_t>(size))) {
        writer->refused_ = true;
        return AVERROR_EXIT;
    }
    return size;
}

bool WebmWriter::Open(int width, int height, double fps, bool withSound, std::int64_t startMs) {
    startMs_ = std::max<std::int64_t>(startMs, 0);
    width_ = width;
    height_ = height;
    if (fps > 0) {
        frameMs_ = std::max<std::int64_t>(1, std::llround(1000.0 / fps));
    }
    if (avformat_alloc_output_context2(&output_, nullptr, "webm", nullptr) < 0) {
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        return false;
    }
    output_->pb = avio_alloc_context(buffer, kIoBufferSize, 1, this, nullptr,
                                     &WebmWriter::WriteBytes, nullptr);
    // Until the I/O context exists the buffer belongs to this function; afterwards the destructor
    // frees it.
    if (!output_->pb) {
        av_free(buffer);
        return false;
    }
    // The sink takes bytes in order, so the muxer must not go back to fill in sizes.
    output_->pb->seekable = 0;
    output_->flags |= AVFMT_FLAG_CUSTOM_IO;
    output_->flush_packets = 1;

    const AVCodec* vp8 = avcodec_find_encoder(AV_CODEC_ID_VP8);
    pictureEncoder_.reset(vp8 ? avcodec_alloc_context3(vp8) : nullptr);
    if (!pictureEncoder_) {
        return false;
    }
    AVCodecContext* pe = pictureEncoder_.get();
    pe->width = width;
    pe->height = height;
    pe->pix_fmt = AV_PIX_FMT_YUV420P;
    pe->time_base = kMillisecond;
    pe->framerate = fps > 0 ? av_d2q(fps, 1000) : AVRational{15, 1};
    pe->gop_size = std::max(1, static_cast<int>(kKeyframeSpacingMs / frameMs_));
    // 1280x720 at 25 fps gives 4608000; 320x240 at 15 gives 230400, raised to 300000. An unknown
    // rate counts as 1 fps.
    pe->bit_rate = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(width) * height * std::max(fps, 1.0) / 5, 300'000, 8'000'000);
    pe->qmin = 4;
    pe->qmax = 48;
    pe->thread_count = 1;
    // The codec's setup data then goes into the file header, which has to be asked for before the
    // encoder is opened.
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) {
        pe->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* options = nullptr;
    // Settings for speed over quality; with no lag and no alternate reference frames, a picture's
    // packet is not held back for later pictures.
    av_dict_set(&options, "deadline", "realtime", 0);
    av_dict_set(&options, "cpu-used", "8", 0);
    av_dict_set(&options, "lag-in-frames", "0", 0);
    av_dict_set(&options, "auto-alt-ref", "0", 0);
    const int pictureOpened = avcodec_open2(pe, vp8, &options);
    av_dict_free(&options);
    if (pictureOpened < 0) {
        return false;
    }
    pictureStream_ = avformat_new_stream(output_, nullptr);
    if (!pictureStream_ || avcodec_parameters_from_context(pictureStream_->codecpar, pe) < 0) {
        return false;
    }
    pictureStream_->time_base = kMillisecond;

    if (withSound) {
        const AVCodec* opus = avcodec_find_encoder_by_name("libopus");
        if (!opus) {
            opus = avcodec_find_encoder(AV_CODEC_ID_OPUS);
        }
        soundEncoder_.reset(opus ? avcodec_alloc_context3(opus) : nullptr);
        if (!soundEncoder_) {
            return false;
        }
        AVCodecContext* se = soundEncoder_.get();
        se->sample_rate = kSoundRate;
        av_channel_layout_default(&se->ch_layout, 2);
        se->sample_fmt = opus->sample_fmts ? opus->sample_fmts[0] : AV_SAMPLE_FMT_FLT;
        se->bit_rate = 64'000;
        se->time_base = AVRational{1, kSoundRate};
        se->thread_count = 1;
        // FFmpeg's own Opus encoder, the possible fallback, is marked experimental and would not
        // open otherwise.
        se->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        if (output_->oformat->flags & AVFMT_GLOBALHEADER) {
            se->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(se, opus, nullptr) < 0) {
            return false;
        }
        soundStream_ = avformat_new_stream(output_, nullptr);
        if (!soundStream_ || avcodec_parameters_from_context(soundStream_->codecpar, se) < 0) {
            return false;
        }
        soundStream_->time_base = kMillisecond;
        fifo_.reset(av_audio_fifo_alloc(se->sample_fmt, se->ch_layout.nb_channels, 4096));
        if (!fifo_) {
            return false;
        }
    }

    AVDictionary* muxing = nullptr;
    // Live mode writes nothing that needs a later correction; a cluster is closed after 1000 ms or
    // 1048576 bytes.
    av_dict_set(&muxing, "live", "1", 0);
    av_dict_set(&muxing, "cluster_time_limit", "1000", 0);
    av_dict_set(&muxing, "cluster_size_limit", "1048576", 0);
    const int written = avformat_write_header(output_, &muxing);
    av_dict_free(&muxing);
    if (written < 0) {
        failed_ = true;
        return false;
    }
    // Sends the header to the sink now, so that a refusal is seen here and not at the first
    // picture.
    avio_flush(output_->pb);
    return !refused_;
}

// Takes the packets the encoder has ready and queues them. EAGAIN means it wants more frames and
// AVERROR_EOF that a flush is complete; both are normal ends.
bool WebmWriter::Drain(AVCodecContext* encoder, AVStream* stream) {
    for (;;) {
        const int got = avcodec_receive_packet(encoder, packet_.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            return true;
        }
        if (got < 0) {
            failed_ = true;
            return false;
        }
        av_packet_rescale_ts(packet_.get(), encoder->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        const bool picture = stream == pictureStream_;
        // The sound encoder's first packet starts before the stream (its priming samples);
        // the stream does not reach back before its first moment.
        if (!picture && packet_->pts < startMs_) {
            av_packet_unref(packet_.get());
            continue;
        }
        // Read from the packet, so a keyframe the encoder chose itself also restarts the spacing
        // that WritePicture measures.
        if (picture && (packet_->flags & AV_PKT_FLAG_KEY)) {
            lastKeyMs_ = packet_->pts;
        }
        ff::PacketPtr queued = ff::NewPacket();
        av_packet_move_ref(queued.get(), packet_.get());
        pending_[picture ? 0 : 1].push_back(std::move(queued));
        if (!WritePending(false)) {
            return false;
        }
    }
}

// Writes packets of both queues in dts order. With one queue empty it waits, since an older packet
// of the other kind may still come, until the waiting ones span kInterleaveSpanMs, no sound stream
// exists or all is set. Pictures at 40 and 80 and a sound at 60 go out as 40, 60, while 80 waits.
bool WebmWriter::WritePending(bool all) {
    auto& pictures = pending_[0];
    auto& sounds = pending_[1];
    auto span = [](const std::deque<ff::PacketPtr>& q) {
        return q.empty() ? 0 : q.back()->dts - q.front()->dts;
    };
    for (;;) {
        std::deque<ff::PacketPtr>* from = nullptr;
        if (!pictures.empty() && !sounds.empty()) {
            from = pictures.front()->dts <= sounds.front()->dts ? &pictures : &sounds;
        } else if (!pictures.empty() &&
                   (all || !soundStream_ || span(pictures) >= kInterleaveSpanMs)) {
            from = &pictures;  // no sound to wait for
        } else if (!sounds.empty() && (all || span(sounds) >= kInterleaveSpanMs)) {
            from = &sounds;
        }
        if (from == nullptr) {
            return true;
        }
        ff::PacketPtr packet = std::move(from->front());
        from->pop_front();
        if (packet->dts < lastWrittenMs_) {
            continue;  // too late for its place in the stream: left out
        }
        lastWrittenMs_ = packet->dts;
        const bool picture = from == &pictures;
        if (av_write_frame(output_, packet.get()) < 0) {
            failed_ = true;
            return false;
        }
        if (picture && !firstClusterSent_) {
            firstClusterSent_ = true;
            av_write_frame(output_, nullptr);  // ends the first cluster at its first picture
            avio_flush(output_->pb);
        }
        if (refused_) {
            return false;
        }
    }
}

bool WebmWriter::WritePicture(const AVFrame* frame, std::int64_t ms) {
    if (refused_ || failed_) {
        return false;
    }
    // Encoder times have to rise, so a picture at the same or an earlier time is skipped without
    // counting as a failure.
    if (ms <= lastPictureMs_) {
        return true;
    }
    AVFrame* out = picture_.get();
    if (!out->data[0]) {
        out->format = AV_PIX_FMT_YUV420P;
        out->width = width_;
        out->height = height_;
        if (av_frame_get_buffer(out, 0) < 0) {
            failed_ = true;
            return false;
        }
    }
    // The encoder may still refer to the previous picture's buffer; this gives a private copy when
    // it does.
    if (av_frame_make_writable(out) < 0) {
        failed_ = true;
        return false;
    }
    // sws_getCachedContext reuses the old context or frees it for a new one when size or format
    // changes, so ownership is released to it first.
    scaler_.reset(sws_getCachedContext(
        scaler_.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        width_, height_, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) {
        failed_ = true;
        return false;
    }
    sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, out->data,
              out->linesize);
    out->pts = ms;
    // A keyframe may come half a frame early: at 40 ms a frame it is due from 20 ms before the
    // spacing is reached, instead of slipping to the next picture.
    const bool key = lastKeyMs_ < 0 || ms - lastKeyMs_ + frameMs_ / 2 >= kKeyframeSpacingMs;
    out->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    out->key_frame = key ? 1 : 0;
    lastPictureMs_ = ms;
    if (avcodec_send_frame(pictureEncoder_.get(), out) < 0) {
        failed_ = true;
        return false;
    }
    return Drain(pictureEncoder_.get(), pictureStream_);
}

bool WebmWriter::WriteSound(const AVFrame* frame, std::int64_t ms) {
    if (refused_ || failed_) {
        return false;
    }
    if (!soundEncoder_ || frame->nb_samples <= 0) {
        return true;
    }
    AVCodecContext* se = soundEncoder_.get();
    if (!resampler_) {
        AVChannelLayout in{};
        if (frame->ch_layout.nb_channels > 0 && frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_copy(&in, &frame->ch_layout);
        } else {
            av_channel_layout_default(&in, std::max(1, frame->ch_layout.nb_channels));
        }
        SwrContext* raw = nullptr;
        const int made = swr_alloc_set_opts2(&raw, &se->ch_layout, se->sample_fmt, kSoundRate, &in,
                                             static_cast<AVSampleFormat>(frame->format),
                                             frame->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        resampler_.reset(raw);
        if (made < 0 || swr_init(raw) < 0) {
            // Sound in a form that cannot be converted is left out; the picture plays on.
            soundEncoder_.reset();
            // Without the encoder later sound returns early and Finish skips it, though the stream
            // stays declared in the header.
            return true;
        }
    }
    const std::int64_t sample = ms * kSoundRate / 1000;
    // Where this frame would follow on without a gap. A difference of up to 200 ms is ignored and
    // the samples are joined, so sound expected at 1900 ms and stamped 2000 goes on from 1900,
    // while 2300 starts again.
    const std::int64_t queuedEnd = nextSoundSample_ + av_audio_fifo_size(fifo_.get());
    if (nextSoundSample_ < 0 || std::llabs(sample - queuedEnd) > kSoundRate / 5) {
        // The first sound, or sound that jumps (a gap in the file): start again at its time.
        av_audio_fifo_reset(fifo_.get());
        nextSoundSample_ = sample;
    }
    // An upper bound that includes samples the resampler still holds; the count really converted
    // comes from swr_convert.
    const int room = swr_get_out_samples(resampler_.get(), frame->nb_samples);
    if (room <= 0) {
        return true;
    }
    std::uint8_t** converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, se->ch_layout.nb_channels, room,
                                           se->sample_fmt, 0) < 0) {
        failed_ = true;
        return false;
    }
    const int made =
        swr_convert(resampler_.get(), converted, room,
                    const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    if (made > 0) {
        av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted), made);
    }
    av_freep(&converted[0]);
    av_freep(&converted);
    return EncodeSoundFrames(false);
}

bool WebmWriter::EncodeSoundFrames(bool flush) {
    AVCodecContext* se = soundEncoder_.get();
    const int size = se->frame_size > 0 ? se->frame_size : 960;
    while (av_audio_fifo_size(fifo_.get()) >= size ||
           (flush && av_audio_fifo_size(fifo_.get()) > 0)) {
        AVFrame* out = sound_.get();
        av_frame_unref(out);
        out->nb_samples = size;
        out->format = se->sample_fmt;
        out->sample_rate = kSoundRate;
        av_channel_layout_copy(&out->ch_layout, &se->ch_layout);
        if (av_frame_get_buffer(out, 0) < 0) {
            failed_ = true;
            return false;
        }
        const int got = av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(out->data), size);
        // Only the last frame of a flush can be short: with 700 of 960 samples left, 260 of
        // silence follow.
        if (got < size) {
            av_samples_set_silence(out->data, got, size - got, se->ch_layout.nb_channels,
                                   se->sample_fmt);
        }
        // The encoder's time base is one sample, so pts counts samples.
        out->pts = nextSoundSample_;
        nextSoundSample_ += size;
        if (avcodec_send_frame(se, out) < 0) {
            failed_ = true;
            return false;
        }
        if (!Drain(se, soundStream_)) {
            return false;
        }
    }
    return true;
}

// The order matters: leftover sound is padded and encoded, then both encoders are flushed with a
// null frame, and only then are the queues emptied regardless of span, so late packets still find
// their place. The trailer comes last.
bool WebmWriter::Finish() {
    if (!output_ || refused_ || failed_) {
        return false;
    }
    if (soundEncoder_ && nextSoundSample_ >= 0) {
        if (!EncodeSoundFrames(true)) {
            return false;
        }
    }
    if (soundEncoder_) {
        avcodec_send_frame(soundEncoder_.get(), nullptr);
        if (!Drain(soundEncoder_.get(), soundStream_)) {
            return false;
        }
    }
    avcodec_send_frame(pictureEncoder_.get(), nullptr);
    if (!Drain(pictureEncoder_.get(), pictureStream_) || !WritePending(true)) {
        return false;
    }
    if (av_write_trailer(output_) < 0) {
        return false;
    }
    avio_flush(output_->pb);
    return !refused_;
}

}  // namespace plat::media
