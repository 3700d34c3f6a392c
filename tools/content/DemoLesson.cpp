#include "tools/content/DemoLesson.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Pen.h"
#include "questions/QuestionTableSet.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/LessonVideo.h"
#include "tools/content/Speech.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using plat::gfx::Bitmap;
using plat::gfx::Canvas;

constexpr std::array<ChapterLesson, 5> kLessons = {{
    {1, 1003, "1003.wmv", "新建文档"},
    {2, 1064, "1064.wmv", "复制和粘贴文本"},
    {3, 1136, "1136.wmv", "插入表题"},
    {4, 1206, "1206.wmv", "设置图片的属性"},
    {5, 1273, "1273.wmv", "插入页码"},
}};

// One frame of the way: its picture, where the pointer clicks on it, and what is said.
struct Scene {
    std::string jpeg;
    std::vector<plat::Point> clicks;
    std::string words;
};

std::vector<Scene> ScenesOf(const questions::QuestionTable& table) {
    std::vector<Scene> scenes;
    if (const TemplateWalk* walk = TemplateWalks::Find(table.id)) {
        const QuestionContent content = TemplateWalks::Content(*walk);
        const int frames = TemplateWalks::Frames(*walk);
        for (int n = 1; n <= frames; ++n) {
            Scene scene{
                TemplateWalks::FramePicture(*walk, n), {}, content.frames[n - 1].lines[0].text};
            if (n < frames) {
                const plat::Rect r = TemplateWalks::PressOf(*walk, n);
                scene.clicks.push_back({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            }
            scenes.push_back(std::move(scene));
        }
        return scenes;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    for (std::size_t i = 0; i < way.size(); ++i) {
        Scene scene{TableQuestionPack::FramePicture(table, way[i]), {}, "操作完成"};
        if (i + 1 < way.size()) {
            for (const questions::TableAction& row : table.actions) {
                if (row.frame != way[i] || row.method != 1) {
                    continue;
                }
                scene.words = StepWords(table, row);
                for (const LearnerStep& step : StepsFor(table, row)) {
                    using Kind = LearnerStep::Kind;
                    if (step.kind == Kind::Click || step.kind == Kind::DoubleClick ||
                        step.kind == Kind::RightClick || step.kind == Kind::Press ||
                        step.kind == Kind::Release) {
                        scene.clicks.push_back(step.at);
                    }
                }
                break;
            }
        }
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

void DrawPointer(Canvas& c, plat::Point at) {
    const plat::Point arrow[] = {
        {at.x, at.y},           {at.x, at.y + 16},     {at.x + 4, at.y + 12}, {at.x + 7, at.y + 18},
        {at.x + 10, at.y + 17}, {at.x + 7, at.y + 11}, {at.x + 12, at.y + 11}};
    c.SelectPen(plat::gfx::Pen::Solid(plat::RGB(0, 0, 0)));
    c.SelectBrush(plat::gfx::Brush::Solid(plat::RGB(255, 255, 255)));
    c.Polygon(arrow);
}

void DrawRipple(Canvas& c, plat::Point at, double phase) {
    const int r = 3 + static_cast<int>(phase * 14);
    c.SelectPen(plat::gfx::Pen::Solid(plat::RGB(230, 40, 30), 2));
    c.SelectBrush(plat::gfx::Brush::Null());
    c.Ellipse({at.x - r, at.y - r, at.x + r + 1, at.y + r + 1});
}

plat::Point Between(plat::Point a, plat::Point b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    t = t * t * (3 - 2 * t);  // eased
    return {a.x + static_cast<int>((b.x - a.x) * t), a.y + static_cast<int>((b.y - a.y) * t)};
}

}  // namespace

std::span<const ChapterLesson> DemoLesson::Lessons() {
    return kLessons;
}

int DemoLesson::Seconds(const ChapterLesson& lesson) {
    if (const TemplateWalk* walk = TemplateWalks::Find(lesson.question)) {
        return TemplateWalks::Frames(*walk) * kStepSeconds;
    }
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable* table = tables.Find(lesson.question);
    return table == nullptr
               ? 0
               : static_cast<int>(TableQuestionPack::MethodOneWay(*table).size()) * kStepSeconds;
}

std::string DemoLesson::Write(const std::filesystem::path& file, const ChapterLesson& lesson) {
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable* table = tables.Find(lesson.question);
    if (table == nullptr) {
        return "no question " + std::to_string(lesson.question) + " for a lesson";
    }
    const std::vector<Scene> scenes = ScenesOf(*table);
    // The pictures at the lesson's size, and the words at the start of each step.
    std::vector<Bitmap> pictures;
    const int step_samples = kStepSeconds * kLessonSoundRate;
    LessonTrack track;
    track.width = kWidth;
    track.height = kHeight;
    track.fps = kFps;
    track.frames = static_cast<int>(scenes.size()) * kStepSeconds * kFps;
    track.sound.assign(scenes.size() * step_samples, 0.0f);
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        plat::gfx::DecodeResult decoded = plat::gfx::DecodeJpeg(scenes[s].jpeg);
        if (!decoded) {
            return "cannot read frame picture: " + decoded.error;
        }
        Bitmap small(kWidth, kHeight);
        Canvas canvas(small);
        canvas.StretchBlt(small.Bounds(), decoded.bitmap, decoded.bitmap.Bounds(),
                          plat::gfx::StretchMode::kSmooth);
        pictures.push_back(std::move(small));
        const SpokenLine spoken = SpeakMandarin(SpokenWords(scenes[s].words));
        if (!spoken.error.empty()) {
            return spoken.error;
        }
        // From a fifth of a second in; words longer than the step are cut short with a fade.
        const std::size_t start = s * step_samples + kLessonSoundRate / 5;
        const std::size_t room = step_samples - kLessonSoundRate / 5 - kLessonSoundRate / 10;
        LaySpokenWords(track.sound, start, room, spoken.samples);
    }
    const double sx = static_cast<double>(kWidth) / kWriterWidth;
    const double sy = static_cast<double>(kHeight) / kWriterHeight;
    auto scaled = [&](plat::Point p) {
        return plat::Point{static_cast<int>(p.x * sx), static_cast<int>(p.y * sy)};
    };
    track.draw = [&](int index, Bitmap& out) {
        const double t = static_cast<double>(index) / kFps;
        const std::size_t s =
            std::min(scenes.size() - 1, static_cast<std::size_t>(t / kStepSeconds));
        Canvas canvas(out);
        canvas.BitBlt({0, 0}, pictures[s]);
        // Where the pointer was at the step's start: the last click before it.
        plat::Point from = scaled({400, 320});
        for (std::size_t k = s; k-- > 0;) {
            if (!scenes[k].clicks.empty()) {
                from = scaled(scenes[k].clicks.back());
                break;
            }
        }
        const std::vector<plat::Point>& clicks = scenes[s].clicks;
        const double within = t - static_cast<double>(s) * kStepSeconds - 0.4;
        plat::Point at = from;
        if (!clicks.empty() && within > 0) {
            const double slot = (kStepSeconds - 0.6) / clicks.size();
            const std::size_t k =
                std::min(clicks.size() - 1, static_cast<std::size_t>(within / slot));
            const plat::Point start = k == 0 ? from : scaled(clicks[k - 1]);
            const double phase = (within - k * slot) / slot;
            at = Between(start, scaled(clicks[k]), phase / 0.6);
            if (phase > 0.6) {
                DrawRipple(canvas, at, (phase - 0.6) / 0.4);
            }
        }
        DrawPointer(canvas, at);
    };
    return WriteLessonTrack(file, track);
}

}  // namespace content
