/*
 * Turns one set of static tables into the practice questions 8001 to 8006: catalogue lines, spoken
 * lessons and folders on disk. Questions() is the shared source; Points() and Methods() are joined
 * to it by id. Within a question the join is by position: the requirement's first line is the
 * introduction, and the method at index k explains line k + 1. Files come from the text tables or
 * from a function that builds them out of a real task, and the sample pictures draw the same lines
 * that the lesson's last slide lists. Writing stops at the first error.
 */
#include "tools/content/RealTaskQuestions.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/FoxproTaskFiles.h"
#include "tools/content/PictureKit.h"
#include "tools/content/TaskLesson.h"

namespace fs = std::filesystem;

namespace content {

namespace {

// Used for the catalogue's chapter, its points, the question lines and the lesson scripts, so that
// all four agree.
constexpr int kChapter = 6;

// A file of a question's folder: its path below SRC or KEY and its text (UTF-8, written in GBK
// when `gbk`); a null text stands for a small photo (JPEG).
struct File {
    const char* path;
    const char* text;
    // Must stay false where `text` is null: the photo's bytes go through the same WriteText and a
    // conversion would ruin the JPEG.
    bool gbk;
};

// A sample picture: its file name and the lines drawn on it, the first as its title.
struct Sample {
    const char* name;
    // Needs at least the title, since LessonOf takes front() of it for the closing slide.
    std::vector<const char*> lines;
};

// Files of a question made from a task of the real-task page: written into the question's
// folder (db/{id}) of the installation `install`, whose task folders exist already. Answers an
// error text, empty on success.
using TaskFiles = std::string (*)(const fs::path& install, const fs::path& question);

// `sources` and `answer` may both be empty: then the files come from `task_files`, or, for the
// office questions, from outside this table.
struct RealTaskQuestion {
    int id;
    // An id of Points(); with an id not listed there the description stays empty in the catalogue
    // and in the lesson.
    int point;
    // The first line introduces the question and each later line is one numbered step. An extra
    // <BR> inside a step would shift the steps against Methods().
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

// Writes bytes as they are when `gbk` is false, which is how the JPEG pictures pass through it
// too; the view carries its length, so zero bytes inside do not cut them short.
bool WriteText(const fs::path& file, std::string_view utf8, bool gbk) {
    std::error_code ec;
    // An error here is not looked at: if the folder is missing, the write below fails and the
    // caller reports the path.
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, gbk ? plat::text::to_gbk(std::string(utf8)) : std::string(utf8));
}

// The Internet question: the page of task Internet_01 with its files and the empty 考题 folder;
// the answer is that folder as the finished task leaves it.
std::string InternetFiles(const fs::path& install, const fs::path& question) {
    const fs::path task = install / "db" / "SRC" / "Internet_01";
    std::error_code ec;
    fs::create_directories(question / "SRC", ec);
    // The recursive copy puts the contents of the task folder straight into SRC, empty subfolders
    // included. No overwrite option is given, so a file already there is an error and SRC has to
    // be fresh.
    fs::copy(task, question / "SRC", fs::copy_options::recursive, ec);
    if (ec) {
        return "cannot copy " + task.string() + ": " + ec.message();
    }
    const fs::path key = question / "KEY" / "考题";
    fs::create_directories(key, ec);
    // Both files lie under files in the task but directly in 考题 in the answer, because the learner
    // saves them there. The names must match steps 1 and 3 of question 8002.
    for (const char* name : {"file3.zip", "banner_04.jpg"}) {
        fs::copy_file(task / "files" / name, key / name, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            return "cannot copy " + (task / "files" / name).string() + ": " + ec.message();
        }
    }
    // The same sentence that step 2 of question 8002 asks for, as the file's first line.
    return WriteText(key / "文本.txt", "活字印刷术，是一种古代印刷方法。\r\n", true)
               ? std::string()
               : "cannot write " + (key / "文本.txt").string();
}

// The database question: the tables of task 6001 (in KSTK), and the tables a learner who did
// every step leaves.
std::string DatabaseFiles(const fs::path&, const fs::path& question) {
    // KEY first gets the same starting tables as SRC and the answers only after them; the chain
    // stops at the first call that fails, so answers are not written without their sources.
    if (!WriteFoxproTaskSources(question / "SRC" / "KSTK", 6001) ||
        !WriteFoxproTaskSources(question / "KEY" / "KSTK", 6001) ||
        !WriteFoxproTaskAnswers(question / "KEY" / "KSTK", 6001)) {
        return "cannot write the tables of " + question.string();
    }
    return {};
}

// The order here is the order of the catalogue lines, the lessons and the folders written. When a
// step changes, its answer files, its samples and its entry in Methods() have to change with it.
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

// How each numbered item of a question's requirement is done, as its lesson shows it (with
// what is said where the shown text reads badly aloud), by question id.
struct Method {
    const char* shown;
    const char* said = nullptr;  // null: the shown text
};

// One method per numbered step, in the order of the requirement. A question whose id is missing
// here gets no lesson, and a listed one needs at least one method because LessonOf subtracts one
// from their number.
const std::vector<std::pair<int, std::vector<Method>>>& Methods() {
    static const std::vector<std::pair<int, std::vector<Method>>> methods = {
        {8001,
         {{"在考生文件夹的空白处单击右键，选择“新建文件夹”，输入名称“相册”，按回车键。"},
          {"右键单击“旅行照片.jpg”，选择“剪切”；打开“相册”文件夹，在空白处单击右键，选择“粘贴”。"},
          {"右键单击“草稿.txt”，选择“重命名”，把名称改为“游记.txt”，按回车键。"},
          {"单击文件夹“临时”选中它，按Delete键删除。"}}},
        {8002,
         {{"在页面上右键单击file3.zip的链接，选择“链接另存为”，选中“考题”文件夹，单击“保存”。"},
          {"拖动鼠标选中这句话，按Ctrl+C复制；在“考题”文件夹中新建文本文件“文本.txt”，打开它，"
           "按Ctrl+V粘贴到第一行，再按Ctrl+S保存。"},
          {"右键单击图片banner_04.jpg，选择“图片另存为”，选中“考题”文件夹，单击“保存”。"}}},
        {8003,
         {{"打开表WriteB.DBF，执行命令APPEND追加一条记录，依次输入家电类、LQ1600、超薄彩电、"
           "3580.50，然后关闭表。"},
          {"打开表QiyeB.DBF，执行命令 COPY TO CopyB FOR 男性职工>=30，复制出新表。",
           "打开表QiyeB.DBF，用复制命令把男性职工大于等于30的记录复制到新表CopyB。"},
          {"打开表IndexB.DBF，执行命令 INDEX ON 男性职工 TAG NUMBER，建立结构复合索引。",
           "打开表IndexB.DBF，用索引命令建立结构复合索引，索引名为NUMBER，表达式为男性职工。"}}},
        {8004,
         {{"单击“编辑”→“查找和替换”，在“查找”框输入“人士考试”，在“替换”框输入“人事考试”，"
           "单击“全部替换”。"},
          {"选中“笔试时间……”一段，按Ctrl+X剪切；把光标放到“参加人事考试……”一段的开头，按Ctrl+V"
           "粘贴。"},
          {"把光标放到文首，按回车键插入空行，输入“准考证安排”；选中标题，单击“居中”，字体选"
           "楷体，字号选三号，最后按Ctrl+S保存。"}}},
        {8005,
         {{"在D2输入=B2*C2，在F2输入=B2*E2，再向下填充；在G2输入1991-1-1，选中G2:G11，单击"
           "“工作表”→“填充单元格”→“填充序列”，日期单位选“年”，增量为1。",
           "在D2输入公式单价乘一月销量，在F2输入公式单价乘二月销量，再向下填充；在G2输入1991年1月1"
           "日，选中G2到G11，用填充序列按年填充，增量为1。"},
          {"在Sheet2中选中“名称”“单价”“库存数”三列，单击“插入”→“图表”，图表类型选“折线图”，"
           "标题输入“电脑硬件状态图”，单击“完成”。"},
          {"在Sheet3中单击“数据”→“自动筛选”，在“库存量”的筛选列表中选“标准筛选”，设置大于15；"
           "用同样的方法设置“单价”大于40。"},
          {"在Sheet4中选中F1:H13，单击“插入”→“数据透视表”，把“名称”拖到行字段，“种类”拖到"
           "列字段，“产量（公斤）”拖到数据字段，结果放在A18，单击“确定”。",
           "在Sheet4中选中F1到H13，插入数据透视表，名称作行字段，种类作列字段，产量作数据字段，"
           "结果放在A18。"}}},
        {8006,
         {{"在第一张幻灯片之前插入新幻灯片，单击“插入”→“文本框”，输入“父母与孩子”，字体选"
           "幼圆，字号60磅。"},
          {"在第三张幻灯片中单击“插入”→“图像”，选中“孩子.png”；右键单击图片，选择“位置和大小”，"
           "勾选“保持比例”，填入高度、宽度和位置。"},
          {"单击“幻灯片”→“幻灯片切换”，选择“盒状展开”，速度“中速”，声音选chimes.wav，换片"
           "方式“单击鼠标时”，单击“应用到全部幻灯片”。"},
          {"单击“视图”→“母版幻灯片”，把背景设为预设渐变“熊熊火焰”；关闭母版视图，为除最后一张外"
           "的幻灯片取消“显示母版对象”。"},
          {"在第四张幻灯片中选中文字，打开侧栏“动画”，添加效果“飞入”，方向“自左侧”，开始"
           "“单击时”，文本按段落。"}}},
    };
    return methods;
}

// Splits at each <BR>: "a<BR>b" gives "a" and "b". Text without a <BR>, even empty text, gives one
// line, so the result has a front() to use.
std::vector<std::string> RequirementLines(const char* requirement) {
    std::vector<std::string> lines;
    const std::string text = requirement;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find("<BR>", from);
        // At the last line `at` is npos, which as a count makes substr take everything that is
        // left.
        lines.push_back(text.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos) {
            return lines;
        }
        // Steps over the four characters of <BR>.
        from = at + 4;
    }
}

// A numbered item without its number: "1．新建……" → "新建……".
std::string WithoutNumber(const std::string& line) {
    // The full-width dot takes several bytes (three in UTF-8), hence dot.size() below instead of
    // 1.
    const std::string dot = "．";
    const std::size_t at = line.find(dot);
    // `at` counts bytes, so only a dot after a short number, up to three digits, is taken as the
    // end of a number. In "1．新建" it is 1 and the text from byte 4 remains; a dot further into a
    // sentence leaves the line whole.
    return at != std::string::npos && at <= 3 ? line.substr(at + dot.size()) : line;
}

// Makes one slide for the whole question, one per step and one for checking the result. Question
// 8001 has five lines and four methods, so it gets six slides. Each slide carries all the lines of
// the requirement.
TaskLessonScript LessonOf(const RealTaskQuestion& q, const std::vector<Method>& methods) {
    // Eight words; both places that index them clamp, so a longer question would repeat the last
    // word and not read past the end.
    static const char* const kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
    TaskLessonScript script;
    script.question = q.id;
    script.chapter = kChapter;
    std::string point;
    for (const auto& [id, desc] : Points()) {
        if (id == q.point) {
            point = desc;
        }
    }
    script.heading = "实际操作 · " + point + "（视频讲解）";
    script.desc = "实际操作讲解：" + point;
    const std::vector<std::string> lines = RequirementLines(q.requirement);
    LessonSlide whole;
    whole.lines = lines;
    // Says the introduction and the number of steps: four methods pick index 3, "四", for "本题共四步。".
    // An empty `methods` would make the index wrap around, so the caller must pass at least one.
    whole.words =
        lines.front() + "本题共" + kOrdinals[std::min<std::size_t>(methods.size(), 8) - 1] + "步。";
    script.slides.push_back(whole);
    for (std::size_t k = 0; k < methods.size() && k + 1 < lines.size(); ++k) {
        LessonSlide step;
        step.lines = lines;
        // Index into `lines` of the step being explained.
        step.lit = static_cast<int>(k + 1);
        step.notes_title = "操作方法";
        step.notes = {methods[k].shown};
        // For the first step of 8001 this gives "第一步，新建文件夹“相册”；方法是：" and then the method. The
        // number is dropped because the ordinal already says it.
        step.words = std::string("第") + kOrdinals[std::min<std::size_t>(k, 7)] + "步，" +
                     WithoutNumber(lines[k + 1]) + "方法是：" +
                     (methods[k].said != nullptr ? methods[k].said : methods[k].shown);
        script.slides.push_back(step);
    }
    LessonSlide done;
    done.lines = lines;
    done.notes_title = "完成后对照样张";
    for (const Sample& sample : q.samples) {
        // Joins a sample's lines into one note, a colon after the title and commas between the
        // rest: "完成后的考生文件夹：相册（文件夹），游记.txt". A sample with a title alone stays just the title.
        std::string note = sample.lines.front();
        for (std::size_t i = 1; i < sample.lines.size(); ++i) {
            note += std::string(i == 1 ? "：" : "，") + sample.lines[i];
        }
        done.notes.push_back(note);
    }
    done.words = "全部做完后，单击样张，对照检查结果。";
    script.slides.push_back(done);
    return script;
}

// The sample pictures of the real-task page's tasks (db/SMP/{steps name}), which their steps
// popups offer.
struct TaskSamples {
    const char* name;
    std::vector<Sample> samples;
};

// `name` is the folder below db/SMP. These samples belong to no question, so
// WriteRealTaskQuestions writes them in a loop of its own.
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
    // Grows by 48 pixels a line: three lines make a height of 264. Their two entry boxes span 104
    // to 148 and 152 to 196, which leaves 68 pixels free at the bottom for any number of lines.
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
        // `i` starts at 1 here, since the title took 0, so the first entry has top 112, clear of
        // the 64 pixel title bar.
        const int top = 64 + 48 * static_cast<int>(i);
        pic::RoundRect(canvas, plat::Rect{40, top - 8, width - 40, top + 36}, 6, pic::kWhite);
        pic::Text(canvas, sample.lines[i], plat::Rect{40, top - 8, width - 40, top + 36}, 18, false,
                  pic::kInk);
    }
    // A failed encoding becomes an empty string, which WriteSamples treats as an error.
    return plat::gfx::EncodeJpeg(bitmap).value_or(std::string());
}

std::string WriteSamples(const fs::path& folder, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        const std::string jpeg = SamplePicture(s);
        // The file name in the table must be unique within the folder, as a second sample of the
        // same name would replace the first.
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

// Gives the chapter first, then its points, then the questions that refer to both by number.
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
        // The question's line holds the point's description as well as its id, so it is looked up
        // here by id.
        for (const auto& [id, desc] : Points()) {
            if (id == q.point) {
                line.zsddesc = desc;
            }
        }
        line.tmdesc = q.requirement;
        w.Question(line);
    }
}

// Joins the two tables by question id; the lessons come out in the order of Questions(), whatever
// the order of Methods().
std::vector<TaskLessonScript> RealTaskLessons() {
    std::vector<TaskLessonScript> lessons;
    for (const RealTaskQuestion& q : Questions()) {
        for (const auto& [id, methods] : Methods()) {
            if (id == q.id) {
                lessons.push_back(LessonOf(q, methods));
            }
        }
    }
    return lessons;
}

// Goes question by question: table files, then files made from a task, then samples. An error
// returns at once and leaves on disk what was already written.
std::string WriteRealTaskQuestions(const fs::path& folder) {
    plat::gfx::Bitmap blue(160, 120);
    blue.Fill(plat::RGB(60, 130, 200));
    // Encoded once and used for every photo entry, so the picture in the KEY of 8001 has the same
    // bytes as the one in its SRC that the learner moves.
    const std::string photo = plat::gfx::EncodeJpeg(blue).value_or(std::string());
    for (const RealTaskQuestion& q : Questions()) {
        const fs::path db = folder / "db" / std::to_string(q.id);
        std::error_code ec;
        // A question without table entries gets no SRC or KEY here; its `task_files` function, if
        // any, sees to its own folders.
        if (!q.sources.empty() || !q.answer.empty()) {
            fs::create_directories(db / "SRC", ec);
            fs::create_directories(db / "KEY", ec);
        }
        for (const File& f : q.sources) {
            // WriteText makes the subfolders named in a path, so "临时/缓存.tmp" is also what creates
            // the folder that 8001 asks to delete.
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
