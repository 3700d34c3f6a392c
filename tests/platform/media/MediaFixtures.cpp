/*
 * Supplies the media tests with a lesson video and with two ways to judge a transcoded file.
 * ReadWebm lists its streams and packets without decoding them, while MeanPsnr decodes both files
 * through Pictures and compares the planes of pictures paired by media time. Both report failure
 * through their result, an unopened ReadBack or a score of 0, so the callers have to check it.
 */
#include "tests/platform/media/MediaFixtures.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/media/MediaSource.h"
#include "tools/content/LessonVideo.h"

namespace fs = std::filesystem;
using plat::media::MediaSource;

namespace media_test {

fs::path SampleLesson() {
#ifdef VESTRO_TEST_CLOCK_LESSON
    if (fs::exists(VESTRO_TEST_CLOCK_LESSON)) {
        return VESTRO_TEST_CLOCK_LESSON;
    }
#endif
    // Written at most once per process, on first use; the process id in the name keeps test
    // programs running in parallel off each other's file.
    static std::once_flag once;
    static fs::path written;
    std::call_once(once, [] {
        written = fs::temp_directory_path() / ("media-" + std::to_string(::getpid()) + ".wmv");
        content::WriteLessonVideo(written);
    });
    return written;
}

ReadBack ReadWebm(const fs::path& file) {
    ReadBack result;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, file.c_str(), nullptr, nullptr) < 0) {
        return result;
    }
    // Ownership starts only after a successful open, since FFmpeg frees the context itself when
    // opening fails.
    plat::media::ff::InputPtr owner(input);
    if (avformat_find_stream_info(input, nullptr) < 0) {
        return result;
    }
    result.opened = true;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* p = input->streams[i]->codecpar;
        (p->codec_type == AVMEDIA_TYPE_VIDEO ? result.videoCodec : result.audioCodec) =
            avcodec_get_name(p->codec_id);
        if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
            result.audioRate = p->sample_rate;
            // Converts the padding from samples to milliseconds: 480 samples at 48000 Hz give 10.
            result.audioDelayMs =
                p->sample_rate > 0 ? av_rescale(p->initial_padding, 1000, p->sample_rate) : 0;
        }
    }
    plat::media::ff::PacketPtr packet = plat::media::ff::NewPacket();
    while (av_read_frame(input, packet.get()) >= 0) {
        const AVStream* s = input->streams[packet->stream_index];
        // Each stream counts in its own time base, so times are brought to milliseconds before
        // they can be compared across streams.
        result.packets.push_back({s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO,
                                  av_rescale_q(packet->pts, s->time_base, AVRational{1, 1000}),
                                  (packet->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(packet.get());
    }
    return result;
}

namespace {

// Every picture of a file as YUV 4:2:0 planes, by media time.
std::map<std::int64_t, std::vector<std::uint8_t>> Pictures(const fs::path& file) {
    std::map<std::int64_t, std::vector<std::uint8_t>> pictures;
    MediaSource source;
    if (source.Open(file) != plat::media::MediaError::None) {
        return pictures;
    }
    AVFrame* frame = nullptr;
    bool video = false;
    std::int64_t ms = 0;
    // Any step other than a frame ends the loop, so a source that stops early still yields the
    // pictures read so far.
    while (source.Next(frame, video, ms) == MediaSource::Step::Frame) {
        if (!video || frame->format != AV_PIX_FMT_YUV420P) {
            continue;
        }
        std::vector<std::uint8_t>& planes = pictures[ms];
        for (int plane = 0; plane < 3; ++plane) {
            // Chroma planes have half the size, rounded up for odd sizes. An 800 x 600 picture
            // takes 480000 + 2 * 120000 = 720000 bytes.
            const int w = plane ? (frame->width + 1) / 2 : frame->width;
            const int h = plane ? (frame->height + 1) / 2 : frame->height;
            for (int y = 0; y < h; ++y) {
                // Rows lie linesize bytes apart, which can exceed the width; copying only w bytes
                // keeps padding out of the comparison.
                const std::uint8_t* row = frame->data[plane] + y * frame->linesize[plane];
                planes.insert(planes.end(), row, row + w);
            }
        }
    }
    return pictures;
}

}  // namespace

double MeanPsnr(const fs::path& source, const fs::path& webm) {
    const auto original = Pictures(source);
    const auto copy = Pictures(webm);
    if (original.empty() || copy.empty()) {
        return 0;
    }
    double sum = 0;
    int count = 0;
    for (const auto& [ms, planes] : copy) {
        // With source pictures at 0, 67 and 133, a copy at 100 finds 133 here and steps back to
        // 67. A copy earlier than the first source picture has no partner and is left out of the
        // mean.
        auto match = original.upper_bound(ms);  // the picture showing at `ms`
        if (match == original.begin()) {
            continue;
        }
        --match;
        // Pictures of different sizes cannot be compared byte by byte, so one such pair makes the
        // whole score 0.
        if (match->second.size() != planes.size()) {
            return 0;
        }
        double squares = 0;
        for (std::size_t i = 0; i < planes.size(); ++i) {
            const double d = static_cast<double>(planes[i]) - match->second[i];
            squares += d * d;
        }
        const double mse = squares / static_cast<double>(planes.size());
        // A mean squared error of 65.025 gives 30 dB. Identical pictures would divide by zero, so
        // they count as 99.
        sum += mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0;
        ++count;
    }
    return count ? sum / count : 0;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace media_test
