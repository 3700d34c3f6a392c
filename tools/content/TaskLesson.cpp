#include "tools/content/TaskLesson.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/Canvas.h"
#include "tools/content/LessonVideo.h"
#include "tools/content/PictureKit.h"
#include "tools/content/Speech.h"

namespace content {

namespace {

using plat::gfx::Bitmap;
using plat::gfx::Canvas;

constexpr plat::Color kLitGround = plat::RGB(255, 238, 170);
constexpr plat::Color kLitMark = plat::RGB(230, 120, 30);
constexpr plat::Color kQuiet = plat::RGB(120, 132, 150);
constexpr int kMargin = 24;
constexpr int kBandHeight = 48;
constexpr int kFootHeight = 26;

// The lines and the notes drawn at `size`; answers the height they took, so that the caller can
// try a smaller size when they do not fit.
int DrawBody(Canvas& c, const LessonSlide& slide, int size, bool draw) {
    plat::gfx::Font font;
    font.size = size;
    c.SelectFont(font);
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    const unsigned wrap = plat::DT_LEFT | plat::DT_WORDBREAK;
    int y = kBandHeight + 14;
    for (std::size_t i = 0; i < slide.lines.size(); ++i) {
        const plat::Rect room{kMargin + 12, y, TaskLesson::kWidth - kMargin - 8, y + 1000};
        const plat::Rect used = c.CalcTextRect(slide.lines[i], room, wrap);
        const int bottom = used.bottom + 6;
        if (draw) {
            const bool lit = static_cast<int>(i) == slide.lit;
            if (lit) {
                picture::RoundRect(c, {kMargin, y - 4, TaskLesson::kWidth - kMargin, bottom}, 6,
                                   kLitGround);
                c.FillRect({kMargin, y - 4, kMargin + 5, bottom}, kLitMark);
            }
            c.SetTextColor(slide.lit < 0 || lit ? picture::kInk : kQuiet);
            c.DrawText(slide.lines[i], room, wrap);
        }
        y = bottom + 4;
    }
    if (slide.notes_title.empty()) {
        return y;
    }
    y += 8;
    const int top = y;
    y += size + 14;  // the box's title
    std::vector<std::pair<plat::Rect, const std::string*>> notes;
    for (const std::string& note : slide.notes) {
        const plat::Rect room{kMargin + 16, y, TaskLesson::kWidth - kMargin - 16, y + 1000};
        const plat::Rect used = c.CalcTextRect(note, room, wrap);
        notes.push_back({room, &note});
        y = used.bottom + 6;
    }
    y += 8;
    if (draw) {
        picture::RoundRect(c, {kMargin, top, TaskLesson::kWidth - kMargin, y}, 8, picture::kSlate);
        picture::RoundRect(c,
                           {kMargin + 2, top + size + 12, TaskLesson::kWidth - kMargin - 2, y - 2},
                           6, picture::kWhite);
        plat::gfx::Font bold = font;
        bold.bold = true;
        c.SelectFont(bold);
        c.SetTextColor(picture::kWhite);
        c.DrawText(slide.notes_title, {kMargin + 12, top + 5, TaskLesson::kWidth, top + size + 12},
                   plat::DT_LEFT | plat::DT_SINGLELINE);
        c.SelectFont(font);
        c.SetTextColor(picture::kInk);
        for (const auto& [room, note] : notes) {
            c.DrawText(*note, room, wrap);
        }
    }
    return y;
}

Bitmap SlidePicture(const TaskLessonScript& script, std::size_t index) {
    const LessonSlide& slide = script.slides[index];
    Bitmap bitmap(TaskLesson::kWidth, TaskLesson::kHeight);
    bitmap.Fill(picture::kPage);
    Canvas c(bitmap);
    c.FillRect({0, 0, TaskLesson::kWidth, kBandHeight}, picture::kSlate);
    plat::gfx::Font head;
    head.size = 20;
    head.bold = true;
    c.SelectFont(head);
    c.SetTextColor(picture::kWhite);
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    c.DrawText(script.heading, {kMargin, 0, TaskLesson::kWidth - kMargin, kBandHeight},
               plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
    // The largest size at which the slide fits above the foot.
    int size = 18;
    while (size > 12 && DrawBody(c, slide, size, false) > TaskLesson::kHeight - kFootHeight) {
        --size;
    }
    DrawBody(c, slide, size, true);
    plat::gfx::Font foot;
    foot.size = 13;
    c.SelectFont(foot);
    c.SetTextColor(kQuiet);
    c.DrawText(std::to_string(index + 1) + " / " + std::to_string(script.slides.size()),
               {0, TaskLesson::kHeight - kFootHeight, TaskLesson::kWidth - kMargin,
                TaskLesson::kHeight - 6},
               plat::DT_RIGHT | plat::DT_VCENTER | plat::DT_SINGLELINE);
    return bitmap;
}

// Decodes the next UTF-8 code point of `text` at `i` (a broken byte counts as itself).
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) {
        extra = 0;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

}  // namespace

int TaskLesson::SlideSeconds(const LessonSlide& slide) {
    // The voice takes about 0.4 s for a Chinese character and less for a letter or a digit.
    double seconds = 1.0;
    const std::string words = SpokenWords(slide.words);
    for (std::size_t i = 0; i < words.size();) {
        const char32_t cp = NextCodePoint(words, i);
        if (cp >= 0x2E80) {
            seconds += 0.4;
        } else if (cp > 0x20) {
            seconds += 0.22;
        }
    }
    return std::max(4, static_cast<int>(std::ceil(seconds)));
}

int TaskLesson::Seconds(const TaskLessonScript& script) {
    int seconds = 0;
    for (const LessonSlide& slide : script.slides) {
        seconds += SlideSeconds(slide);
    }
    return seconds;
}

std::vector<TaskLessonScript> TaskLesson::SampleLessons() {
    std::vector<TaskLessonScript> lessons = RealTaskLessons();
    for (TaskLessonScript& lesson : ChoiceLessons()) {
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

std::string TaskLesson::Write(const std::filesystem::path& file, const TaskLessonScript& script) {
    if (script.slides.empty()) {
        return "lesson of " + std::to_string(script.question) + " has no slides";
    }
    std::vector<Bitmap> pictures;
    std::vector<int> starts;  // each slide's first picture
    LessonTrack track;
    track.width = kWidth;
    track.height = kHeight;
    track.fps = kFps;
    track.keyframeSeconds = kKeyframeSeconds;
    track.bitRate = 24'000;
    track.soundBitRate = 24'000;  // one voice: the least the encoder takes at this rate
    const int total = Seconds(script);
    track.frames = total * kFps;
    track.sound.assign(static_cast<std::size_t>(total) * kLessonSoundRate, 0.0f);
    int second = 0;
    for (std::size_t s = 0; s < script.slides.size(); ++s) {
        pictures.push_back(SlidePicture(script, s));
        starts.push_back(second * kFps);
        const int length = SlideSeconds(script.slides[s]);
        const SpokenLine spoken = SpeakMandarin(SpokenWords(script.slides[s].words));
        if (!spoken.error.empty()) {
            return spoken.error;
        }
        // From a third of a second in; words longer than the slide are cut short with a fade.
        const std::size_t start =
            static_cast<std::size_t>(second) * kLessonSoundRate + kLessonSoundRate / 3;
        const std::size_t room = static_cast<std::size_t>(length) * kLessonSoundRate -
                                 kLessonSoundRate / 3 - kLessonSoundRate / 10;
        LaySpokenWords(track.sound, start, room, spoken.samples);
        second += length;
    }
    track.draw = [&](int index, Bitmap& out) {
        std::size_t s = 0;
        while (s + 1 < starts.size() && starts[s + 1] <= index) {
            ++s;
        }
        Canvas canvas(out);
        canvas.BitBlt({0, 0}, pictures[s]);
        // How far the lesson has come: a bar along the foot.
        const int done = kWidth * (index + 1) / track.frames;
        canvas.FillRect({0, kHeight - 4, done, kHeight}, picture::kBlue);
    };
    return WriteLessonTrack(file, track);
}

}  // namespace content
