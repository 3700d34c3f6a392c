/*
 * Opens a local video file through FFmpeg and hands out its decoded pictures and sound one frame
 * at a time, with times counted in milliseconds from the file's start. Open has to succeed before
 * Next, and a seek, if wanted, comes between the two. Next first asks the decoders for finished
 * frames and reads another packet when neither has one. The time of the latest picture is the
 * shared measure: SeekTo sets it, decoded pictures advance it, and packets too far beyond it end
 * the reading as damage. A stop request also interrupts FFmpeg's blocking reads.
 */
#include "platform/media/MediaSource.h"

#include <algorithm>
#include <mutex>
#include <system_error>

extern "C" {
#include <libavutil/log.h>
}

namespace plat::media {

namespace {

// The containers a lesson video comes in. Formats that read other files or addresses named in
// the data (play lists, concatenation, image sequences) are not among them.
constexpr const char* kContainers =
    "asf,avi,mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,flv,mpeg,mpegts,ogg,wav,mp3";

// Read failures in a row after which the rest of the file counts as damaged.
constexpr int kMaxReadErrors = 64;

// Gives the name of the first stream of this type; empty means there is none, which Open uses to
// tell a sound-only file from no media at all.
std::string CodecOf(AVFormatContext* input, AVMediaType type) {
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (input->streams[i]->codecpar->codec_type == type) {
            return avcodec_get_name(input->streams[i]->codecpar->codec_id);
        }
    }
    return {};
}

ff::CodecPtr OpenDecoder(AVStream* stream, const AVCodec* codec) {
    ff::CodecPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) {
        return nullptr;
    }
    decoder->thread_count = 1;
    // Decoders need the packets' time base to work out frame times, and it has to be set before
    // opening.
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

}  // namespace

// FFmpeg calls this while it waits on input; a nonzero answer makes the read give up with
// AVERROR_EXIT.
int MediaSource::Interrupted(void* self) {
    return static_cast<MediaSource*>(self)->stop_.stop_requested() ? 1 : 0;
}

MediaError MediaSource::Open(const std::filesystem::path& path) {
    // Damage is reported through the results; FFmpeg's own notes about it stay off the console.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return MediaError::Missing;
    }
    // Allocated ahead of the open so that the interrupt callback already covers it;
    // avformat_open_input frees this context itself when it fails.
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        return MediaError::NotMedia;
    }
    raw->interrupt_callback = {&MediaSource::Interrupted, this};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    // The "file:" prefix keeps a name with a colon from being taken for another protocol.
    const std::string url = "file:" + std::filesystem::absolute(path, ec).string();
    const int opened = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        return std::filesystem::exists(path, ec) ? MediaError::NotMedia : MediaError::Missing;
    }
    input_.reset(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) {
        return MediaError::Damaged;
    }
    // Some containers start at a nonzero time; this offset, in microseconds, is taken off so that
    // media time starts at 0.
    startUs_ = raw->start_time == AV_NOPTS_VALUE ? 0 : raw->start_time;

    const AVCodec* videoCodec = nullptr;
    videoIndex_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
    if (videoIndex_ == AVERROR_DECODER_NOT_FOUND) {
        videoIndex_ = -1;
        codec_ = CodecOf(raw, AVMEDIA_TYPE_VIDEO);
        return MediaError::NoDecoder;
    }
    if (videoIndex_ < 0) {
        videoIndex_ = -1;
        return CodecOf(raw, AVMEDIA_TYPE_AUDIO).empty() ? MediaError::NotMedia
                                                        : MediaError::NoVideo;
    }
    AVStream* picture = raw->streams[videoIndex_];
    codec_ = avcodec_get_name(picture->codecpar->codec_id);
    video_ = OpenDecoder(picture, videoCodec);
    if (!video_) {
        return MediaError::NoDecoder;
    }
    if (video_->width <= 0 || video_->height <= 0) {
        return MediaError::Damaged;
    }
    const AVCodec* audioCodec = nullptr;
    const int sound = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, videoIndex_, &audioCodec, 0);
    if (sound >= 0) {
        audio_ = OpenDecoder(raw->streams[sound], audioCodec);
        audioIndex_ = audio_ ? sound : -1;  // sound this machine cannot decode is left out
    }
    for (unsigned i = 0; i < raw->nb_streams; ++i) {
        if (static_cast<int>(i) != videoIndex_ && static_cast<int>(i) != audioIndex_) {
            raw->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    return MediaError::None;
}

std::int64_t MediaSource::DurationMs() const {
    if (!input_) {
        return 0;
    }
    if (input_->duration != AV_NOPTS_VALUE && input_->duration > 0) {
        return input_->duration / 1000;
    }
    AVStream* picture = videoStream();
    if (picture && picture->duration != AV_NOPTS_VALUE) {
        return av_rescale_q(picture->duration, picture->time_base, AVRational{1, 1000});
    }
    return 0;
}

void MediaSource::SeekTo(std::int64_t ms) {
    // Damage is measured from the target, so a seek to 60000 does not make the first packet there
    // look like a 60-second gap.
    lastPictureMs_ = std::max<std::int64_t>(ms, 0);
    lastVideoMs_ = lastAudioMs_ = AV_NOPTS_VALUE;
    if (!input_ || ms <= 0) {
        return;
    }
    // Without an index the file is read from its start and the caller drops what comes before.
    if (av_seek_frame(input_.get(), -1, startUs_ + ms * 1000, AVSEEK_FLAG_BACKWARD) >= 0) {
        // Frames and references from the old position must go, and flushing also takes a drained
        // decoder out of its end state.
        avcodec_flush_buffers(video_.get());
        if (audio_) {
            avcodec_flush_buffers(audio_.get());
        }
        draining_ = false;
    }
}

// With a 1/90000 time base, ts 180000 is 2000 ms; a startUs_ of 1400000 makes it 600.
std::int64_t MediaSource::MediaMs(std::int64_t ts, int index) const {
    return av_rescale_q(ts, input_->streams[index]->time_base, AVRational{1, 1000}) -
           startUs_ / 1000;
}

bool MediaSource::ReceiveFrom(AVCodecContext* decoder, int index) {
    av_frame_unref(frame_.get());
    return avcodec_receive_frame(decoder, frame_.get()) == 0;
}

MediaSource::Step MediaSource::Next(AVFrame*& frame, bool& video, std::int64_t& ms) {
    AVFormatContext* input = input_.get();
    for (;;) {
        if (stop_.stop_requested()) {
            return Step::Cancelled;
        }
        // Both decoders are emptied before another packet is read, so they have room for it when
        // it is sent.
        for (const bool picture : {true, false}) {
            AVCodecContext* decoder = picture ? video_.get() : audio_.get();
            if (!decoder || !ReceiveFrom(decoder, picture ? videoIndex_ : audioIndex_)) {
                continue;
            }
            const int index = picture ? videoIndex_ : audioIndex_;
            std::int64_t& last = picture ? lastVideoMs_ : lastAudioMs_;
            const std::int64_t ts = frame_->best_effort_timestamp;
            if (ts != AV_NOPTS_VALUE) {
                ms = MediaMs(ts, index);
            } else if (last != AV_NOPTS_VALUE) {
                // Without a timestamp the time continues from the stream's previous frame: 40 ms
                // for a picture, or 21 ms for 1024 samples at 48000.
                ms = last + (picture
                                 ? 40
                                 : frame_->nb_samples * 1000LL / std::max(1, decoder->sample_rate));
            } else {
                ms = lastPictureMs_;
            }
            last = ms;
            if (picture) {
                lastPictureMs_ = std::max(lastPictureMs_, ms);
            }
            // The frame stays owned here and is overwritten by the next receive, so a caller
            // keeping it must take its own reference.
            frame = frame_.get();
            video = picture;
            return Step::Frame;
        }
        if (draining_) {
            return Step::End;
        }
        const int read = av_read_frame(input, packet_.get());
        if (read == AVERROR_EXIT || stop_.stop_requested()) {
            av_packet_unref(packet_.get());
            return Step::Cancelled;
        }
        if (read == AVERROR_EOF || (read < 0 && input->pb && avio_feof(input->pb))) {
            // A null packet starts draining: the decoders give out the frames they still hold, and
            // the end is reported once both are empty.
            draining_ = true;
            avcodec_send_packet(video_.get(), nullptr);
            if (audio_) {
                avcodec_send_packet(audio_.get(), nullptr);
            }
            continue;
        }
        if (read < 0) {
            // The 65th failure in a row gives up; a successful read starts the count again.
            if (++readErrors_ > kMaxReadErrors) {
                return Step::Damaged;
            }
            continue;
        }
        readErrors_ = 0;
        const int index = packet_->stream_index;
        const std::int64_t ts = packet_->pts != AV_NOPTS_VALUE ? packet_->pts : packet_->dts;
        // Sound packets count here too: with the last picture at 10000, a packet at 15000 passes
        // and one at 15001 reports damage.
        if (ts != AV_NOPTS_VALUE && MediaMs(ts, index) > lastPictureMs_ + kDamageSpanMs) {
            av_packet_unref(packet_.get());
            return Step::Damaged;
        }
        // A packet the decoder refuses is broken data: it is skipped.
        if (index == videoIndex_) {
            avcodec_send_packet(video_.get(), packet_.get());
        } else if (index == audioIndex_) {
            avcodec_send_packet(audio_.get(), packet_.get());
        }
        av_packet_unref(packet_.get());
    }
}

}  // namespace plat::media
