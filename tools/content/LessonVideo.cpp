#include "tools/content/LessonVideo.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "tools/content/PictureKit.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

namespace {

constexpr int kSoundRate = 22050;

struct Encoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&context); }
};

class AsfFile {
public:
    ~AsfFile() {
        if (output_) {
            if (output_->pb) {
                avio_closep(&output_->pb);
            }
            avformat_free_context(output_);
        }
        av_packet_free(&packet_);
    }

    std::string Open() {
        if (avformat_alloc_output_context2(&output_, nullptr, "asf", nullptr) < 0 || !packet_) {
            return "no asf muxer";
        }
        return {};
    }

    std::string AddPicture(const LessonVideoSpec& spec) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
        if (!codec) {
            return "no wmv2 encoder";
        }
        AVCodecContext* c = picture_.context = avcodec_alloc_context3(codec);
        c->width = spec.width;
        c->height = spec.height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->time_base = AVRational{1, spec.fps};
        c->framerate = AVRational{spec.fps, 1};
        c->gop_size = spec.fps * spec.keyframeSeconds;
        c->bit_rate = spec.bitRate;
        c->thread_count = 1;
        return Add(picture_, codec);
    }

    std::string AddSound(const LessonVideoSpec& spec) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
        if (!codec) {
            return "no wmav2 encoder";
        }
        AVCodecContext* c = sound_.context = avcodec_alloc_context3(codec);
        c->sample_rate = kSoundRate;
        av_channel_layout_default(&c->ch_layout, 1);
        c->sample_fmt = AV_SAMPLE_FMT_FLTP;
        c->bit_rate = spec.soundBitRate;
        c->time_base = AVRational{1, kSoundRate};
        return Add(sound_, codec);
    }

    std::string Start(const fs::path& file) {
        const std::string url = "file:" + file.string();
        if (avio_open(&output_->pb, url.c_str(), AVIO_FLAG_WRITE) < 0) {
            return "cannot write " + file.string();
        }
        return avformat_write_header(output_, nullptr) < 0 ? "cannot start " + file.string()
                                                           : std::string();
    }

    bool Send(Encoder& e, AVFrame* frame) {
        if (avcodec_send_frame(e.context, frame) < 0) {
            return false;
        }
        while (avcodec_receive_packet(e.context, packet_) == 0) {
            av_packet_rescale_ts(packet_, e.context->time_base, e.stream->time_base);
            packet_->stream_index = e.stream->index;
            if (av_interleaved_write_frame(output_, packet_) < 0) {
                return false;
            }
        }
        return true;
    }

    std::string Finish() {
        for (Encoder* e : {&picture_, &sound_}) {
            if (e->context && !Send(*e, nullptr)) {
                return "cannot encode the end";
            }
        }
        return av_write_trailer(output_) < 0 ? "cannot end the file" : std::string();
    }

    Encoder picture_;
    Encoder sound_;

private:
    std::string Add(Encoder& e, const AVCodec* codec) {
        if (output_->oformat->flags & AVFMT_GLOBALHEADER) {
            e.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(e.context, codec, nullptr) < 0) {
            return std::string("cannot open ") + codec->name;
        }
        e.stream = avformat_new_stream(output_, nullptr);
        if (!e.stream || avcodec_parameters_from_context(e.stream->codecpar, e.context) < 0) {
            return "cannot add a stream";
        }
        e.stream->time_base = e.context->time_base;
        return {};
    }

    AVFormatContext* output_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
};

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

void DrawPicture(gfx::Bitmap& bitmap, int index, const LessonVideoSpec& spec) {
    const int w = spec.width;
    const int h = spec.height;
    const double seconds = static_cast<double>(index) / spec.fps;
    bitmap.Fill(plat::RGB(230, 238, 248));
    if (spec.fullMotion) {
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = bitmap.Row(y);
            for (int x = 0; x < w; ++x) {
                // Smooth gradients drifting across the picture at different speeds.
                const std::uint32_t r = static_cast<std::uint32_t>(x + index * 4) & 0xFF;
                const std::uint32_t g = static_cast<std::uint32_t>(y + index * 2) & 0xFF;
                const std::uint32_t b = static_cast<std::uint32_t>((x + y) / 2 + index * 6) & 0xFF;
                row[x] = 0xFF000000u | r << 16 | g << 8 | b;
            }
        }
    }
    gfx::Canvas canvas(bitmap);
    // A bar that crosses the picture once every four seconds.
    const int span = spec.fps * 4;
    const int x = (index % span) * (w - w / 8) / span;
    canvas.FillRect(plat::Rect{x, h * 3 / 4, x + w / 8, h * 3 / 4 + h / 10},
                    plat::RGB(70, 130, 200));
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d.%d", static_cast<int>(seconds) / 60,
                  static_cast<int>(seconds) % 60, static_cast<int>(seconds * 10) % 10);
    picture::Text(canvas, clock, plat::Rect{0, h / 4, w, h / 2}, h / 6, true, picture::kInk);
    char frame[32];
    std::snprintf(frame, sizeof frame, "第 %d 帧", index);
    picture::Text(canvas, frame, plat::Rect{0, h / 2, w, h * 5 / 8}, h / 20, false, picture::kInk);
}

}  // namespace

namespace {

using DrawFn = std::function<void(int, gfx::Bitmap&)>;
// Fills `count` mono samples from sample `from` on.
using SoundFn = std::function<void(std::int64_t, float*, int)>;

std::string WriteAsf(const fs::path& file, const LessonVideoSpec& spec, const DrawFn& draw,
                     const SoundFn& fill) {
    // The encoders' warnings (a coefficient clipped on a still slide's sharp text) say nothing
    // the lesson's maker can act on; their errors still show, and every failure is answered.
    av_log_set_level(AV_LOG_ERROR);
    AsfFile asf;
    std::string err = asf.Open();
    if (err.empty() && spec.picture) {
        err = asf.AddPicture(spec);
    }
    if (err.empty() && spec.sound) {
        err = asf.AddSound(spec);
    }
    if (err.empty()) {
        err = asf.Start(file);
    }
    if (!err.empty()) {
        return err;
    }

    gfx::Bitmap bitmap(spec.width, spec.height);
    Frame picture(av_frame_alloc());
    SwsContext* scaler = nullptr;
    if (spec.picture) {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = spec.width;
        picture->height = spec.height;
        av_frame_get_buffer(picture.get(), 0);
        scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGRA, spec.width, spec.height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    }
    Frame sound(av_frame_alloc());
    const int soundFrame = asf.sound_.context && asf.sound_.context->frame_size > 0
                               ? asf.sound_.context->frame_size
                               : 2048;
    std::int64_t samplesDone = 0;
    const std::int64_t samplesTotal = static_cast<std::int64_t>(spec.seconds) * kSoundRate;
    const int frames = spec.picture ? spec.seconds * spec.fps : 0;
    for (int i = 0; i < frames || (spec.sound && samplesDone < samplesTotal);) {
        // Sound is kept up with the pictures so the file is interleaved as a player expects.
        const bool soundNext =
            spec.sound && samplesDone < samplesTotal &&
            (!spec.picture || i >= frames ||
             samplesDone * spec.fps <= static_cast<std::int64_t>(i) * kSoundRate);
        if (soundNext) {
            av_frame_unref(sound.get());
            sound->nb_samples = soundFrame;
            sound->format = AV_SAMPLE_FMT_FLTP;
            sound->sample_rate = kSoundRate;
            av_channel_layout_default(&sound->ch_layout, 1);
            av_frame_get_buffer(sound.get(), 0);
            fill(samplesDone, reinterpret_cast<float*>(sound->data[0]), soundFrame);
            // Shifted by the encoder's delay, so that the file's sound and pictures start at 0.
            sound->pts = samplesDone + asf.sound_.context->initial_padding;
            samplesDone += soundFrame;
            if (!asf.Send(asf.sound_, sound.get())) {
                err = "cannot encode the sound";
                break;
            }
            continue;
        }
        draw(i, bitmap);
        av_frame_make_writable(picture.get());
        const std::uint8_t* src[1] = {reinterpret_cast<const std::uint8_t*>(bitmap.Data())};
        const int stride[1] = {bitmap.Stride()};
        sws_scale(scaler, src, stride, 0, spec.height, picture->data, picture->linesize);
        picture->pts = i;
        if (!asf.Send(asf.picture_, picture.get())) {
            err = "cannot encode the pictures";
            break;
        }
        ++i;
    }
    sws_freeContext(scaler);
    if (err.empty()) {
        err = asf.Finish();
    }
    return err;
}

}  // namespace

std::string WriteLessonVideo(const fs::path& file, const LessonVideoSpec& spec) {
    return WriteAsf(
        file, spec, [&spec](int i, gfx::Bitmap& bitmap) { DrawPicture(bitmap, i, spec); },
        [](std::int64_t from, float* out, int count) {
            for (int s = 0; s < count; ++s) {
                const std::int64_t n = from + s;
                const bool beep = n % kSoundRate < kSoundRate / 10;
                const double tone = beep ? 880.0 : 440.0;
                out[s] = static_cast<float>(0.2 *
                                            std::sin(2 * std::numbers::pi * tone * n / kSoundRate));
            }
        });
}

std::string WriteLessonTrack(const fs::path& file, const LessonTrack& track) {
    LessonVideoSpec spec;
    spec.width = track.width;
    spec.height = track.height;
    spec.fps = track.fps;
    spec.keyframeSeconds = track.keyframeSeconds;
    spec.bitRate = track.bitRate;
    spec.soundBitRate = track.soundBitRate;
    spec.seconds = (track.frames + track.fps - 1) / track.fps;
    return WriteAsf(file, spec, track.draw, [&track](std::int64_t from, float* out, int count) {
        for (int s = 0; s < count; ++s) {
            const std::int64_t n = from + s;
            out[s] = n < static_cast<std::int64_t>(track.sound.size())
                         ? track.sound[static_cast<std::size_t>(n)]
                         : 0.0f;
        }
    });
}

}  // namespace content
