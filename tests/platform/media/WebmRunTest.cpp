// Probing lesson videos and transcoding them to live WebM, on the sample's lesson and on
// damaged copies of it.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/media/Probe.h"
#include "platform/media/WebmRun.h"
#include "tests/platform/media/MediaFixtures.h"
#include "tools/content/LessonVideo.h"

namespace fs = std::filesystem;
using namespace plat::media;
using namespace std::chrono_literals;

namespace {

class WebmRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::TestFolder("media");
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `file` from `fromMs` into dir_/out.webm.
    RunResult RunToFile(const fs::path& file, std::int64_t fromMs, std::stop_token stop = {}) {
        std::string bytes;
        RunResult result = RunWebm(
            file, fromMs,
            [&](const std::uint8_t* data, std::size_t size) {
                bytes.append(reinterpret_cast<const char*>(data), size);
                return true;
            },
            stop);
        media_test::WriteBytes(out(), bytes);
        return result;
    }
    fs::path out() const { return dir_ / "out.webm"; }

    fs::path dir_;
};

TEST_F(WebmRunTest, ProbeReadsTheLengthAndStreamsOfTheClockLesson) {
    const ProbeResult probe = Probe(media_test::SampleLesson());
    ASSERT_TRUE(probe.ok()) << probe.Reason();
    EXPECT_NEAR(probe.info.durationMs, 20000, 100);
    ASSERT_TRUE(probe.info.video);
    EXPECT_EQ(probe.info.video->codec, "wmv2");
    EXPECT_EQ(probe.info.video->width, 800);
    EXPECT_EQ(probe.info.video->height, 600);
    EXPECT_NEAR(probe.info.video->fps, 15, 0.01);
    ASSERT_TRUE(probe.info.audio);
    EXPECT_EQ(probe.info.audio->codec, "wmav2");
}

TEST_F(WebmRunTest, AWholeRunReadsBackAsVp8AndOpusWithTheLessonsLengthAndLooks) {
    const RunResult run = RunToFile(media_test::SampleLesson(), 0);
    ASSERT_EQ(run.end, RunResult::End::Finished);
    const media_test::ReadBack back = media_test::ReadWebm(out());
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.videoCodec, "vp8");
    EXPECT_EQ(back.audioCodec, "opus");
    EXPECT_EQ(back.audioRate, 48000);

    // A browser takes a cluster's blocks only in time order, whatever their track.
    auto stamped = [&](const media_test::StreamPacket& p) {
        return p.ms + (p.video ? 0 : back.audioDelayMs);
    };
    for (std::size_t i = 1; i < back.packets.size(); ++i) {
        ASSERT_GE(stamped(back.packets[i]), stamped(back.packets[i - 1])) << "packet " << i;
    }
    std::int64_t lastKey = -1;
    std::int64_t end = 0;
    for (const auto& packet : back.packets) {
        if (!packet.video) {
            continue;
        }
        if (lastKey < 0) {
            EXPECT_TRUE(packet.key) << "the stream starts with a keyframe";
            EXPECT_EQ(packet.ms, 0);
        }
        if (packet.key) {
            EXPECT_LE(packet.ms - std::max<std::int64_t>(lastKey, 0), 2000) << packet.ms;
            lastKey = packet.ms;
        }
        end = packet.ms + 67;  // the last picture shows for one frame
    }
    EXPECT_NEAR(end, 20000, 100);
    EXPECT_GE(media_test::MeanPsnr(media_test::SampleLesson(), out()), 32.0);
}

TEST_F(WebmRunTest, ARunFromTenSecondsStartsThereWithAKeyframeAndKeepsItsTimes) {
    const RunResult run = RunToFile(media_test::SampleLesson(), 10000);
    ASSERT_EQ(run.end, RunResult::End::Finished);
    EXPECT_EQ(run.firstPictureMs, 10000);
    const media_test::ReadBack back = media_test::ReadWebm(out());
    ASSERT_FALSE(back.packets.empty());
    const auto first = std::find_if(back.packets.begin(), back.packets.end(),
                                    [](const auto& p) { return p.video; });
    ASSERT_NE(first, back.packets.end());
    EXPECT_TRUE(first->key);
    EXPECT_GE(first->ms, 10000);
    EXPECT_LE(first->ms, 10100);
    for (const auto& packet : back.packets) {
        EXPECT_GE(packet.ms, 10000) << (packet.video ? "picture" : "sound");
    }
}

TEST_F(WebmRunTest, ALessonWithoutSoundStreamsItsPicturesAlone) {
    content::LessonVideoSpec silent;
    silent.seconds = 2;
    silent.width = 160;
    silent.height = 120;
    silent.sound = false;
    ASSERT_EQ(content::WriteLessonVideo(dir_ / "silent.wmv", silent), "");
    const ProbeResult probe = Probe(dir_ / "silent.wmv");
    ASSERT_TRUE(probe.ok()) << probe.Reason();
    EXPECT_FALSE(probe.info.audio);
    ASSERT_EQ(RunToFile(dir_ / "silent.wmv", 0).end, RunResult::End::Finished);
    const media_test::ReadBack back = media_test::ReadWebm(out());
    EXPECT_EQ(back.videoCodec, "vp8");
    EXPECT_EQ(back.audioCodec, "");
    EXPECT_EQ(back.packets.size(), 30u);  // every picture, none held back for sound
}

// How far a run got is told by its last picture's time in the lesson, which a busy machine does
// not change. A run whose sink refuses its third chunk shows, in the same run, where a run stands
// once that chunk is written: a stop asked for there ends the run within a second of the lesson
// (a few pictures the encoder holds), and a sink refusing the first chunk ends it no later. A
// stop or a refusal that went unheeded would run the lesson's twenty seconds to their end.
TEST_F(WebmRunTest, AStopRequestOrARefusingSinkEndsARunAtOnce) {
    int chunks = 0;
    const RunResult third = RunWebm(media_test::SampleLesson(), 0,
                                    [&](const std::uint8_t*, std::size_t) { return ++chunks < 3; });
    EXPECT_EQ(third.end, RunResult::End::Cancelled);
    EXPECT_EQ(chunks, 3);

    std::stop_source stop;
    chunks = 0;
    const RunResult stopped = RunWebm(
        media_test::SampleLesson(), 0,
        [&](const std::uint8_t*, std::size_t) {
            if (++chunks == 3) {
                stop.request_stop();
            }
            return true;
        },
        stop.get_token());
    EXPECT_EQ(stopped.end, RunResult::End::Cancelled);
    EXPECT_LE(stopped.lastPictureMs, third.lastPictureMs + 1000);

    const RunResult refused = RunWebm(media_test::SampleLesson(), 0,
                                      [&](const std::uint8_t*, std::size_t) { return false; });
    EXPECT_EQ(refused.end, RunResult::End::Cancelled);
    EXPECT_LE(refused.lastPictureMs, third.lastPictureMs);
}

// Each bad file gives its kind of failure from Probe and from a run, and neither hangs.
TEST_F(WebmRunTest, BadFilesFailByKindAndNeverHang) {
    const std::string lesson = media_test::ReadBytes(media_test::SampleLesson());
    ASSERT_GT(lesson.size(), 256u * 1024);
    std::string zeroed = lesson;
    zeroed.replace(zeroed.size() / 2, 64 * 1024, 64 * 1024, '\0');
    // Eight seconds of the middle gone: more than a run bridges.
    std::string gap = lesson;
    gap.replace(gap.size() * 3 / 10, gap.size() * 4 / 10, gap.size() * 4 / 10, '\0');
    content::LessonVideoSpec soundOnly;
    soundOnly.seconds = 2;
    soundOnly.picture = false;
    ASSERT_EQ(content::WriteLessonVideo(dir_ / "sound.wmv", soundOnly), "");

    struct Case {
        const char* name;
        std::string bytes;  // the file's bytes; none: the file is missing or written above
        bool write;
        MediaError probe;
        RunResult::End run;
        std::int64_t lastPictureMs;  // the run's last picture, within 2 s; -1: none
    };
    const Case cases[] = {
        {"missing.wmv", "", false, MediaError::Missing, RunResult::End::Failed, -1},
        {"empty.wmv", "", true, MediaError::NotMedia, RunResult::End::Failed, -1},
        {"text.wmv", "这不是视频，只是一段文字。\r\n第二行\r\n", true, MediaError::NotMedia,
         RunResult::End::Failed, -1},
        {"half.wmv", lesson.substr(0, lesson.size() / 2), true, MediaError::None,
         RunResult::End::Finished, 10000},
        {"zeroed.wmv", zeroed, true, MediaError::None, RunResult::End::Finished, 19933},
        {"gap.wmv", gap, true, MediaError::None, RunResult::End::Damaged, 6000},
        {"sound.wmv", "", false, MediaError::NoVideo, RunResult::End::Failed, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / c.name;
        if (c.write) {
            media_test::WriteBytes(file, c.bytes);
        }
        auto probing = std::async(std::launch::async, [&] { return Probe(file); });
        ASSERT_EQ(probing.wait_for(30s), std::future_status::ready);
        const ProbeResult probe = probing.get();
        EXPECT_EQ(probe.error, c.probe) << probe.Reason();
        if (!probe.ok()) {
            EXPECT_FALSE(probe.Reason().empty());
        }

        auto running = std::async(std::launch::async, [&] {
            return RunWebm(file, 0, [](const std::uint8_t*, std::size_t) { return true; });
        });
        ASSERT_EQ(running.wait_for(60s), std::future_status::ready);
        const RunResult run = running.get();
        EXPECT_EQ(run.end, c.run);
        EXPECT_EQ(run.error, c.probe);
        if (run.end == RunResult::End::Damaged) {
            EXPECT_EQ(run.damagedAtMs, run.lastPictureMs);
        }
        if (c.lastPictureMs < 0) {
            EXPECT_EQ(run.lastPictureMs, -1);
        } else {
            EXPECT_NEAR(run.lastPictureMs, c.lastPictureMs, 2000);
        }
    }
}

}  // namespace
