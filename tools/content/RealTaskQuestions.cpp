#include "tools/content/RealTaskQuestions.h"

#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/FoxproTaskFiles.h"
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

// Files of a question made from a task of the real-task page: written into the question's
// folder (db/{id}) of the installation `install`, whose task folders exist already. Answers an
// error text, empty on success.
using TaskFiles = std::string (*)(const fs::path& install, const fs::path& question);

struct RealTaskQuestion {
    int id;
    int point;
    const char* requirement;  // the catalogue's markup: lines joined by <BR>
    std::vector<File> sources;
    std::vector<File> answer;
    std::vector<Sample> samples;
    TaskFiles task_files = nullptr;
};

const std::vector<std::pair<int, const char*>>& Points() {
    static const std::vector<std::pair<int, const char*>> points = {
        {1, "文件与文件夹"}, {2, "网络应用"}, {3, "数据库"},
        {4, "文字处理"},     {5, "电子表格"}, {6, "演示文稿"},
    };
    return points;
}

bool WriteText(const fs::path& file, std::string_view utf8, bool gbk) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, gbk ? plat::text::to_gbk(std::string(utf8)) : std::string(utf8));
}

// The Internet question: the page of task Internet_01 with its files and the empty 考题 folder;
// the answer is that folder as the finished task leaves it.
std::string InternetFiles(const fs::path& install, const fs::path& question) {
    const fs::path task = install / "db" / "SRC" / "Internet_01";
    std::error_code ec;
    fs::create_directories(question / "SRC", ec);
    fs::copy(task, question / "SRC", fs::copy_options::recursive, ec);
    if (ec) {
        return "cannot copy " + task.string() + ": " + ec.message();
    }
    const fs::path key = question / "KEY" / "考题";
    fs::create_directories(key, ec);
    for (const char* name : {"file3.zip", "banner_04.jpg"}) {
        fs::copy_file(task / "files" / name, key / name, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            return "cannot copy " + (task / "files" / name).string() + ": " + ec.message();
        }
    }
    return WriteText(key / "文本.txt", "活字印刷术，是一种古代印刷方法。\r\n", true)
               ? std::string()
               : "cannot write " + (key / "文本.txt").string();
}

// The database question: the tables of task 6001 (in KSTK), and the tables a learner who did
// every step leaves.
std::string DatabaseFiles(const fs::path&, const fs::path& question) {
    if (!WriteFoxproTaskSources(question / "SRC" / "KSTK", 6001) ||
        !WriteFoxproTaskSources(question / "KEY" / "KSTK", 6001) ||
        !WriteFoxproTaskAnswers(question / "KEY" / "KSTK", 6001)) {
        return "cannot write the tables of " + question.string();
    }
    return {};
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
        {8002,
         2,
         "单击“打开本题”，用浏览器打开考生文件夹中的index.htm，完成以下操作：<BR>"
         "1．把页面上的file3.zip下载到“考题”文件夹；<BR>"
         "2．把文中的句子“活字印刷术，是一种古代印刷方法。”粘贴到“考题”文件夹中新建的"
         "“文本.txt”的第一行并保存；<BR>"
         "3．把页面上的图片banner_04.jpg保存到“考题”文件夹。",
         {},
         {},
         {{"样张1.jpg", {"完成后的“考题”文件夹", "file3.zip", "文本.txt", "banner_04.jpg"}},
          {"样张2.jpg", {"文本.txt的第一行", "活字印刷术，是一种古代印刷方法。"}}},
         &InternetFiles},
        {8003,
         3,
         "单击“打开本题”，在考生文件夹的KSTK文件夹中完成以下操作：<BR>"
         "1．在表WriteB.DBF末尾追加一条记录：家电类、LQ1600、超薄彩电、3580.50；<BR>"
         "2．把表QiyeB.DBF中男性职工30人以上的企业复制到新表CopyB.DBF；<BR>"
         "3．为表IndexB.DBF建立结构复合索引，索引名为NUMBER，索引表达式为“男性职工”。",
         {},
         {},
         {{"样张1.jpg", {"WriteB.DBF的最后一条记录", "家电类  LQ1600  超薄彩电  3580.50"}},
          {"样张2.jpg", {"CopyB.DBF", "男性职工30人以上的企业", "IndexB.CDX：索引NUMBER"}}},
         &DatabaseFiles},
        // The office questions' files (SRC and KEY) are the office's own documents, made with
        // the real tasks' documents by tests/fixtures/office (word2003_01, excel2003_01 and
        // ppt2003_04 write them under these ids).
        {8004,
         4,
         "单击“打开本题”，打开考生文件夹中的“word1_C.doc”，完成以下操作后保存：<BR>"
         "1．将文中所有“人士考试”改为“人事考试”；<BR>"
         "2．将“笔试时间……”一段移到“参加人事考试……”一段之前；<BR>"
         "3．在文首插入空行，输入“准考证安排”作为标题，居中，楷体，三号字。",
         {},
         {},
         {{"样张1.jpg", {"标题", "准考证安排（楷体，三号，居中）"}},
          {"样张2.jpg", {"正文", "“人士考试”都已改为“人事考试”", "“笔试时间……”一段在前"}}}},
        {8005,
         5,
         "单击“打开本题”，打开考生文件夹中的“考试.xls”，完成以下操作后保存：<BR>"
         "1．在Sheet1中，用公式计算“一月销售额”（单价×一月销量）和“二月销售额”（单价×二月销量）；"
         "在G2:G11中填充日期序列，从1991年1月1日起，步长为一年；<BR>"
         "2．在Sheet2中，以“名称”为分类轴、“单价”和“库存数”为数据系列，建立折线图，图表标题为"
         "“电脑硬件状态图”；<BR>"
         "3．在Sheet3中，用自动筛选筛选出“库存量”大于15且“单价”大于40的记录；<BR>"
         "4．在Sheet4中，以F1:H13为数据源，在A18开始的位置建立数据透视表：行字段为“名称”，"
         "列字段为“种类”，数据为“产量（公斤）”的求和。",
         {},
         {},
         {{"样张1.jpg", {"Sheet1", "D2 =B2*C2，F2 =B2*E2", "G2:G11 1991-1-1 到 2000-1-1"}},
          {"样张2.jpg",
           {"Sheet2：电脑硬件状态图（折线图）", "Sheet3：筛选后的记录",
            "Sheet4：A18起的数据透视表"}}}},
        {8006,
         6,
         "单击“打开本题”，打开考生文件夹中的演示文稿“父母如何与孩子沟通.ppt”，完成以下操作后"
         "保存：<BR>"
         "1．在第一张幻灯片之前插入一张新幻灯片，插入文本框，输入“父母与孩子”，字体为幼圆、60磅；"
         "<BR>"
         "2．在第三张幻灯片中插入考生文件夹中的图片“孩子.png”，锁定纵横比，高度85磅、宽度67.5磅，"
         "水平位置453.375磅、垂直位置396.625磅；<BR>"
         "3．将全部幻灯片的切换方式设置为“盒状展开”，速度“中速”，换片方式“单击鼠标时”，声音为"
         "考生文件夹中的“chimes.wav”；<BR>"
         "4．将幻灯片母版背景的填充效果设置为预设颜色“熊熊火焰”，除最后一张外的幻灯片忽略母版的"
         "背景图形；<BR>"
         "5．为第四张幻灯片中的每段文字添加自定义动画“飞入”，方向“自左侧”，开始“单击时”，按段落。",
         {},
         {},
         {{"样张1.jpg", {"第一张幻灯片", "父母与孩子（幼圆，60磅）"}},
          {"样张2.jpg", {"全部幻灯片", "切换：盒状展开，中速，chimes.wav", "背景：熊熊火焰"}}}},
    };
    return questions;
}

// The sample pictures of the real-task page's tasks (db/SMP/{steps name}), which their steps
// popups offer.
struct TaskSamples {
    const char* name;
    std::vector<Sample> samples;
};

const std::vector<TaskSamples>& TaskSampleList() {
    static const std::vector<TaskSamples> tasks = {
        {"xp_1",
         {{"样张1.jpg", {"完成后的xp_1文件夹", "数码设备（文件夹）", "Photo（原WinC）", "WinA"}},
          {"样张2.jpg", {"“数码相机”文件夹中", "家用数码相机（WinF的副本）"}}}},
    };
    return tasks;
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

std::string WriteSamples(const fs::path& folder, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        const std::string jpeg = SamplePicture(s);
        if (jpeg.empty() || !WriteText(folder / s.name, jpeg, false)) {
            return "cannot write " + (folder / s.name).string();
        }
    }
    return {};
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
        if (!q.sources.empty() || !q.answer.empty()) {
            fs::create_directories(db / "SRC", ec);
            fs::create_directories(db / "KEY", ec);
        }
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
        if (q.task_files != nullptr) {
            std::string err = q.task_files(folder, db);
            if (!err.empty()) {
                return err;
            }
        }
        std::string err = WriteSamples(db / "SMP", q.samples);
        if (!err.empty()) {
            return err;
        }
    }
    for (const TaskSamples& t : TaskSampleList()) {
        std::string err = WriteSamples(folder / "db" / "SMP" / t.name, t.samples);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace content
