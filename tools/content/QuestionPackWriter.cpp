#include "tools/content/QuestionPackWriter.h"

#include <algorithm>
#include <system_error>

#include "platform/base/AtomicFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/PngCodec.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/PackWriter.h"

namespace fs = std::filesystem;

namespace content {

namespace {

std::string FrameName(int n) {
    return "frame" + std::to_string(n) + ".jpg";
}

}  // namespace

CourseWriter QuestionPackWriter::Course(const QuestionContent& q) {
    CourseWriter course;
    for (std::size_t i = 0; i < q.frames.size(); ++i) {
        const QuestionFrame& f = q.frames[i];
        CourseFrame frame;
        frame.background = FrameName(static_cast<int>(i) + 1);
        frame.figures = f.figures;
        frame.hint_box = f.hint_box;
        frame.lines = f.lines;
        course.Frame(std::move(frame));
    }
    return course;
}

std::string QuestionPackWriter::FramePicture(const QuestionContent& q, int n) {
    const QuestionFrame& f = q.frames.at(static_cast<std::size_t>(n - 1));
    plat::gfx::Bitmap bitmap(q.width, q.height, plat::RGB(236, 233, 216));
    plat::gfx::Canvas canvas(bitmap);
    const int bar = std::min(24, q.height / 4);
    canvas.FillRect({0, 0, q.width, bar}, plat::RGB(0, 84, 227));
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.SetTextColor(plat::RGB(255, 255, 255));
    canvas.DrawText("Orvix - " + std::to_string(q.id) + " (" + std::to_string(n) + "/" +
                        std::to_string(q.frames.size()) + ")",
                    {6, 0, q.width, bar}, plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
    canvas.SetTextColor(plat::RGB(0, 0, 0));
    canvas.DrawText(f.caption, {0, bar, q.width, q.height},
                    plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    canvas.SelectBrush(plat::gfx::Brush::Null());
    canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(0, 128, 0), 1));
    for (const plat::Rect& r : f.hot_spots) {
        canvas.Rectangle(r);
    }
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, 85);
    return jpeg ? *jpeg : std::string();
}

std::string QuestionPackWriter::Write(const fs::path& program_folder, const QuestionContent& q) {
    PackWriter pack;
    for (std::size_t i = 0; i < q.frames.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        std::string jpeg = FramePicture(q, n);
        if (jpeg.empty()) {
            return "cannot encode frame " + std::to_string(n) + " of " + std::to_string(q.id);
        }
        pack.AddFile(FrameName(n), std::move(jpeg));
    }
    pack.AddFile("course.dat", Course(q).Enciphered(program_folder));
    if (!q.slide.empty()) {
        pack.AddFile("slide.dat", q.slide);
    }
    std::error_code ec;
    fs::create_directories(program_folder / "db", ec);
    const fs::path file = program_folder / "db" / (std::to_string(q.id) + ".dll");
    if (!pack.Write(file)) {
        return "cannot write " + file.string();
    }
    return {};
}

std::string QuestionPackWriter::WriteEnginePictures(const fs::path& program_folder) {
    const fs::path images = program_folder / "resource" / "images";
    std::error_code ec;
    fs::create_directories(images, ec);
    if (!fs::exists(images / "finish.bmp", ec)) {
        plat::gfx::Bitmap finish(260, 80, plat::RGB(255, 255, 225));
        plat::gfx::Canvas canvas(finish);
        canvas.SelectBrush(plat::gfx::Brush::Null());
        canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(197, 24, 24), 2));
        canvas.Rectangle(finish.Bounds());
        canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
        canvas.SetTextColor(plat::RGB(23, 57, 133));
        canvas.DrawText("恭喜您，本题操作完成！", finish.Bounds(),
                        plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
        auto bmp = plat::gfx::EncodeBmp(finish);
        if (!bmp || !plat::ReplaceFile(images / "finish.bmp", *bmp)) {
            return "cannot write " + (images / "finish.bmp").string();
        }
    }
    if (!fs::exists(images / "yes.png", ec)) {
        plat::gfx::Bitmap tick(16, 16);
        plat::gfx::Canvas canvas(tick);
        canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(0, 160, 0), 3));
        const plat::Point path[] = {{2, 8}, {6, 12}, {14, 3}};
        canvas.Polyline(path);
        auto png = plat::gfx::EncodePng(tick);
        if (!png || !plat::ReplaceFile(images / "yes.png", *png)) {
            return "cannot write " + (images / "yes.png").string();
        }
    }
    return {};
}

QuestionContent QuestionPackWriter::Sample(int id, int frames, int methods) {
    QuestionContent q;
    q.id = id;
    for (int n = 1; n <= frames; ++n) {
        QuestionFrame f;
        f.caption = "第" + std::to_string(n) + "步";
        if (n < frames) {
            const plat::Rect spot{100 + 20 * n, 100, 220 + 20 * n, 140};
            f.hot_spots.push_back(spot);
            f.figures.push_back({plat::RGB(255, 0, 0), true, spot, {}});
            f.hint_box = {spot.left, spot.bottom + 10, spot.left, spot.bottom + 10};
            for (int k = 1; k <= methods; ++k) {
                f.lines.push_back(
                    {plat::RGB(0, 0, 0), "方法" + std::to_string(k) + "：单击<b>红框</b>处"});
            }
        }
        q.frames.push_back(std::move(f));
    }
    return q;
}

}  // namespace content
