#include "tools/content/RealTaskSample.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>

#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/FoxproTaskFiles.h"
#include "tools/content/PictureKit.h"
#include "tools/content/RealTaskFiles.h"
#include "tools/content/RealTaskRows.h"

namespace fs = std::filesystem;

namespace content {

namespace {

using graders::Family;

// The page's rows: one row per task folder, under a heading row per family. Every row is
//   <tr class="task" data-folder="{folder}">
//     <td class="title">{title}<div class="statement">{what to do}</div></td>
//     <td class="buttons">{打开题目 class="dkbt" id="{folder}"}
//       {评分 class="judge" id="{grader code}", one per code the folder holds}
//       {标准答案 class="bzda" id="{folder}"} {操作步骤 class="czbz" id="{folder}"}</td>
//   </tr>
// on one line, so a test finds a task's buttons as `tr[data-folder="xp_1"] .judge#\31 001` or
// by class within its row. The ids are what the buttons' handlers read: the task folder (under
// db/SRC, and the answer folder under db/KEY and the steps page under db/CZTS) and the grader
// code. The page ends with the element `exit` ("返回").
constexpr std::string_view kPageStyle =
    "<style type=\"text/css\">\r\n"
    ".zt_main { width: 990px; margin: 0 auto; padding-top: 8px; }\r\n"
    ".zt_intro { height: 36px; line-height: 36px; font-size: 14px; color: #28384f; }\r\n"
    ".zt_box { height: 470px; }\r\n"
    ".zt_table { width: 970px; }\r\n"
    ".zt_table tr.family td { height: 34px; font-size: 14px; font-weight: bold; color: #fff;"
    " background: #40567a; padding-left: 12px; }\r\n"
    ".zt_table tr.task td { padding: 8px 10px; border-bottom: 1px solid #eef2f7;"
    " vertical-align: top; }\r\n"
    ".zt_table td.title { font-size: 14px; font-weight: bold; color: #28384f; }\r\n"
    ".zt_table .statement { margin-top: 4px; font-size: 12px; font-weight: normal;"
    " color: #333; line-height: 20px; }\r\n"
    ".zt_table td.buttons { width: 300px; }\r\n"
    ".zt_table td.buttons input { height: 26px; margin: 2px 4px 2px 0; padding: 0 10px;"
    " font-size: 12px; font-family: inherit; color: #fff; background: #2684d6; border: 0;"
    " border-radius: 3px; cursor: pointer; }\r\n"
    ".zt_table td.buttons input:hover { background: #1a5fa0; }\r\n"
    "</style>\r\n";

// A data text as page text, its line ends as line breaks.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : pages::EscapeText(text)) {
        out += c == '\n' ? std::string("<br />") : std::string(1, c);
    }
    return out;
}

std::string Button(const std::string& cls, const std::string& id, const std::string& value) {
    return "<input type=\"button\" class=\"" + cls + "\" id=\"" + id + "\" value=\"" + value +
           "\" />";
}

std::string TaskPage() {
    pages::Skeleton head;
    head.title = "Lomarin-真题练习";
    head.styles = {"newExerPlayStyle.css", "style.css", "lomarin.css"};
    head.scripts = {pages::scripts::kJQuery, pages::scripts::kRollover, std::string(kPageStyle),
                    pages::scripts::kDropDownMenu};
    std::string out = pages::Open(head) + pages::TopBar("真题练习");
    out += "<div class=\"dyxx_main\"><div class=\"zt_main\">\r\n";
    out +=
        "<div class=\"zt_intro\">单击“打开题目”得到题目文件夹，用Linux上的程序完成后单击“评分”；"
        "“操作步骤”说明用哪个程序、怎样做。</div>\r\n";
    out +=
        "<div class=\"box_table zt_box\"><table class=\"mytable zt_table\" cellspacing=\"0\" "
        "cellpadding=\"0\">\r\n";
    Family family = Family::MessageOnly;
    for (const RealTaskRow& row : RealTaskRows()) {
        if (row.family != family) {
            family = row.family;
            out += "<tr class=\"family\"><td colspan=\"2\">" + FamilyName(family) + "：用" +
                   FamilyProgram(family) + "完成</td></tr>\r\n";
        }
        out += "<tr class=\"task\" data-folder=\"" + row.folder + "\">";
        out += "<td class=\"title\">" + row.title + "<div class=\"statement\">" +
               Escape(row.statement) + "</div></td><td class=\"buttons\">";
        // The Internet tasks' folders are opened by their names in small letters, which opens
        // the task's page in the browser as well.
        out += Button(
            "dkbt",
            row.family == Family::Internet ? plat::text::ascii_lower(row.folder) : row.folder,
            "打开题目");
        for (std::size_t i = 0; i < row.codes.size(); ++i) {
            const std::string part =
                row.codes.size() > 1 ? "（第" + std::to_string(i + 1) + "题）" : "";
            out += Button("judge", std::to_string(row.codes[i]), "评分" + part);
        }
        out += Button("bzda", row.folder, "标准答案");
        out += Button("czbz", row.folder, "操作步骤");
        out += "</td></tr>\r\n";
    }
    out += "</table></div>\r\n";
    out +=
        "<div class=\"other\"><div class=\"starttoback\" "
        "id=\"exit\">返&nbsp;&nbsp;回</div></div>\r\n";
    out +=
        "</div></div>\r\n<div class=\"footer_dy\">\r\n<div class=\"text1\">软件版本V2015</div>\r\n"
        "</div>\r\n";
    return out + pages::kClose;
}

std::string StepsPage(const RealTaskRow& row) {
    std::string body = "<h3>" + row.title + "</h3>\r\n<p><b>题目要求</b><br />" +
                       Escape(row.statement) + "</p>\r\n<p><b>使用的程序</b>：" +
                       FamilyProgram(row.family) + "</p>\r\n<ol>\r\n";
    std::vector<std::string> steps = FamilySteps(row.family);
    const std::vector<std::string> own = TaskSteps(row);
    steps.insert(steps.empty() ? steps.end() : steps.end() - 1, own.begin(), own.end());
    for (const std::string& step : steps) {
        body += "<li>" + Escape(step) + "</li>\r\n";
    }
    body += "</ol>\r\n";
    const auto unmakeable = UnmakeableItems(row);
    if (!unmakeable.empty()) {
        body +=
            "<p><b>LibreOffice 7.4做不到的评分项</b>（用它完成时这几项不得分）：</p>\r\n<ul>\r\n";
        for (const auto& [id, why] : unmakeable) {
            body += "<li>评分项" + std::to_string(id) + "：" + Escape(why) + "</li>\r\n";
        }
        body += "</ul>\r\n";
    }
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=gb2312\" />\r\n<title>操作步骤</title>\r\n<link "
           "href=\"style.css\" "
           "rel=\"stylesheet\" type=\"text/css\" />\r\n</head>\r\n<body>\r\n" +
           body + "</body>\r\n</html>\r\n";
}

// The sample picture of an office task (db/SMP/{folder}/样张1.jpg): what the finished work
// holds, one line per item of the statement, under the task's title.
std::string SamplePicture(const RealTaskRow& row) {
    namespace pic = content::picture;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < row.statement.size() && lines.size() < 10) {
        const std::size_t cut = std::min(row.statement.find('\n', start), row.statement.size());
        lines.push_back(row.statement.substr(start, cut - start));
        start = cut + 1;
    }
    const int width = 960;
    const int height = 88 + 40 * static_cast<int>(lines.size());
    plat::gfx::Bitmap bitmap(width, height);
    bitmap.Fill(pic::kPage);
    plat::gfx::Canvas canvas(bitmap);
    canvas.FillRect(plat::Rect{0, 0, width, 56}, plat::RGB(64, 86, 122));
    pic::Text(canvas, row.title + " 样张", plat::Rect{0, 0, width, 56}, 22, true, pic::kWhite);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = 72 + 40 * static_cast<int>(i);
        pic::Text(canvas, lines[i], plat::Rect{16, top, width - 16, top + 32}, 14, false,
                  pic::kInk);
    }
    return plat::gfx::EncodeJpeg(bitmap).value_or(std::string());
}

bool WriteText(const fs::path& file, std::string_view utf8) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, plat::text::to_gbk(std::string(utf8)));
}

// The files of a task that the content builder makes itself; the office documents come from
// the office (the fixtures laid over the installation).
std::string WriteTaskFiles(const RealTaskRow& row, const fs::path& db) {
    const fs::path src = db / "SRC" / row.folder;
    const fs::path key = db / "KEY" / row.folder;
    const int code = row.codes.front();
    switch (row.family) {
        case Family::Files:
            return WriteFileTask(code, src, key);
        case Family::Internet:
            return WriteInternetTask(code, src, key);
        case Family::Database:
            if (!WriteFoxproTaskSources(src / "KSTK", code) ||
                !WriteFoxproTaskSources(key / "KSTK", code) ||
                !WriteFoxproTaskAnswers(key / "KSTK", code)) {
                return "cannot write the tables of " + row.folder;
            }
            return {};
        default:
            return {};
    }
}

}  // namespace

std::string WriteRealTaskSample(const fs::path& folder) {
    const fs::path db = folder / "db";
    if (!WriteText(folder / "resource" / "zhenti.htm", TaskPage())) {
        return "cannot write resource/zhenti.htm";
    }
    for (const RealTaskRow& row : RealTaskRows()) {
        std::string err = WriteTaskFiles(row, db);
        if (!err.empty()) {
            return err;
        }
        if (!WriteText(db / "CZTS" / (row.folder + ".htm"), StepsPage(row))) {
            return "cannot write the steps of " + row.folder;
        }
        // The office families show what the finished work looks like.
        if (row.family == Family::Word || row.family == Family::Spreadsheet ||
            row.family == Family::Presentation) {
            const std::string jpeg = SamplePicture(row);
            std::error_code ec;
            fs::create_directories(db / "SMP" / row.folder, ec);
            if (jpeg.empty() || !plat::ReplaceFile(db / "SMP" / row.folder / "样张1.jpg", jpeg)) {
                return "cannot write the sample picture of " + row.folder;
            }
        }
    }
    return {};
}

}  // namespace content
