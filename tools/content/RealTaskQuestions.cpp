#include "tools/content/RealTaskQuestions.h"

#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;

namespace content {

namespace {

constexpr int kChapter = 6;

// A file of a question's folder: its path below SRC or KEY and its text (UTF-8, written in GBK
// when `gbk`); a null text stands for a small photo (JPEG).
struct File {
    const char* path;
    const char* text;
    bool gbk;
};

// A sample picture: its file name and the lines drawn on it, the first as its title.
struct Sample {
    const char* name;
    std::vector<const char*> lines;
};

struct RealTaskQuestion {
    int id;
    int point;
    const char* requirement;  // the catalogue's markup: lines joined by <BR>
    std::vector<File> sources;
    std::vector<File> answer;
    std::vector<Sample> samples;
};

const std::vector<std::pair<int, const char*>>& Points() {
    static const std::vector<std::pair<int, const char*>> points = {
        {1, "文件与文件夹"},
    };
    return points;
}

const std::vector<RealTaskQuestion>& Questions() {
    static const std::vector<RealTaskQuestion> questions = {
        {8001,
         1,
         "单击“打开本题”，在打开的考生文件夹中完成以下操作：<BR>"
         "1．新建文件夹“相册”；<BR>"
         "2．把“旅行照片.jpg”移动到“相册”中；<BR>"
         "3．把“草稿.txt”改名为“游记.txt”；<BR>"
         "4．删除文件夹“临时”。",
         {{"旅行照片.jpg", nullptr, false},
          {"草稿.txt", "第一天到达海边。\r\n", true},
          {"临时/缓存.tmp", "tmp\r\n", false}},
         {{"相册/旅行照片.jpg", nullptr, false}, {"游记.txt", "第一天到达海边。\r\n", true}},
         {{"样张1.jpg", {"完成后的考生文件夹", "相册（文件夹）", "游记.txt"}},
          {"样张2.jpg", {"“相册”文件夹中", "旅行照片.jpg"}}}},
    };
    return questions;
}

bool WriteText(const fs::path& file, std::string_view utf8, bool gbk) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, gbk ? plat::text::to_gbk(std::string(utf8)) : std::string(utf8));
}

// A picture of what the finished work looks like: a title bar and one line per entry.
std::string SamplePicture(const Sample& sample) {
    namespace pic = content::picture;
    const int width = 640;
    const int height = 120 + 48 * static_cast<int>(sample.lines.size());
    plat::gfx::Bitmap bitmap(width, height);
    bitmap.Fill(pic::kPage);
    plat::gfx::Canvas canvas(bitmap);
    canvas.FillRect(plat::Rect{0, 0, width, 64}, plat::RGB(64, 86, 122));
    for (std::size_t i = 0; i < sample.lines.size(); ++i) {
        if (i == 0) {
            pic::Text(canvas, sample.lines[i], plat::Rect{0, 0, width, 64}, 24, true, pic::kWhite);
            continue;
        }
        const int top = 64 + 48 * static_cast<int>(i);
        pic::RoundRect(canvas, plat::Rect{40, top - 8, width - 40, top + 36}, 6, pic::kWhite);
        pic::Text(canvas, sample.lines[i], plat::Rect{40, top - 8, width - 40, top + 36}, 18, false,
                  pic::kInk);
    }
    return plat::gfx::EncodeJpeg(bitmap).value_or(std::string());
}

std::string Contents(const File& file, const std::string& photo) {
    return file.text != nullptr ? std::string(file.text) : photo;
}

}  // namespace

void AddRealTaskQuestions(CatalogueWriter& w) {
    w.Chapter(7, kChapter, "实际操作");
    for (const auto& [id, desc] : Points()) {
        w.Point(7, kChapter, id, 1, desc);
    }
    for (const RealTaskQuestion& q : Questions()) {
        QuestionLine line;
        line.tmid = q.id;
        line.leix = 4;
        line.zjid = kChapter;
        line.zsdid = q.point;
        line.diff = 1;
        line.jifen = 5;
        for (const auto& [id, desc] : Points()) {
            if (id == q.point) {
                line.zsddesc = desc;
            }
        }
        line.tmdesc = q.requirement;
        w.Question(line);
    }
}

std::string WriteRealTaskQuestions(const fs::path& folder) {
    plat::gfx::Bitmap blue(160, 120);
    blue.Fill(plat::RGB(60, 130, 200));
    const std::string photo = plat::gfx::EncodeJpeg(blue).value_or(std::string());
    for (const RealTaskQuestion& q : Questions()) {
        const fs::path db = folder / "db" / std::to_string(q.id);
        std::error_code ec;
        fs::create_directories(db / "SRC", ec);
        fs::create_directories(db / "KEY", ec);
        for (const File& f : q.sources) {
            if (!WriteText(db / "SRC" / f.path, Contents(f, photo), f.gbk)) {
                return "cannot write " + (db / "SRC" / f.path).string();
            }
        }
        for (const File& f : q.answer) {
            if (!WriteText(db / "KEY" / f.path, Contents(f, photo), f.gbk)) {
                return "cannot write " + (db / "KEY" / f.path).string();
            }
        }
        for (const Sample& s : q.samples) {
            const std::string jpeg = SamplePicture(s);
            if (jpeg.empty() || !WriteText(db / "SMP" / s.name, jpeg, false)) {
                return "cannot write " + (db / "SMP" / s.name).string();
            }
        }
    }
    return {};
}

}  // namespace content
