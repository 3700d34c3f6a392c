#include "tools/content/RealTaskSample.h"

#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/FoxproTaskFiles.h"
#include "tools/content/ZipWriter.h"

namespace fs = std::filesystem;

namespace content {

namespace {

// The page's rows: one row per task folder. Every row is
//   <tr class="task" data-folder="{folder}">
//     <td class="title">{title}</td>
//     <td><input type="button" class="dkbt" id="{folder}" value="打开题目" /></td>
//     <td>{one button class="judge" id="{grader code}" value="评分 {code}" per code}</td>
//     <td><input type="button" class="bzda" id="{answer file}" value="标准答案" /></td>
//     <td><input type="button" class="czbz" id="{steps name}" value="操作步骤" /></td>
//   </tr>
// so a test finds a task's buttons as `tr[data-folder="xp_1"] .judge#\31 001` or by class within
// its row. The element ids are what the buttons' handlers read (the task folder, the grader code,
// the answer's file name under db/KEY, the steps' base name under db/CZTS); two buttons of one
// row may share an id (the task folder opens and names the steps). The page ends with the
// element `exit` ("返回").
struct TaskRow {
    const char* folder;
    const char* title;
    std::vector<int> codes;
    const char* answer;
    const char* steps;
};

const std::vector<TaskRow>& Rows() {
    static const std::vector<TaskRow> rows = {
        {"xp_1", "文件管理（一）", {1001}, "xp_1.htm", "xp_1"},
        {"xp_3", "文件管理（三）", {1003}, "xp_3.htm", "xp_3"},
        {"excel2003_01",
         "电子表格（一）",
         {4001, 4002, 4003, 4004},
         "excel2003_01",
         "excel2003_01"},
        {"word2003_01", "文字处理（一）", {2001, 2002, 2003, 2004}, "word1_A.doc", "word2003_01"},
        {"ppt2003_04", "演示文稿（四）", {3004}, "父母如何与孩子沟通.ppt", "ppt2003_04"},
        {"Internet_01", "网络应用（一）", {5001}, "Internet_01.htm", "Internet_01"},
        {"Internet_03", "网络应用（三）", {5003}, "Internet_03.htm", "Internet_03"},
        {"vfor_01", "数据库（一）", {6001}, "vfor_01.htm", "vfor_01"},
        {"vfor_02", "数据库（二）", {6002}, "vfor_02.htm", "vfor_02"},
    };
    return rows;
}

std::string Page(std::string_view title, std::string_view body) {
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=gb2312\" />\r\n<title>" +
           std::string(title) +
           "</title>\r\n<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n"
           "</head>\r\n<body>\r\n" +
           std::string(body) + "</body>\r\n</html>\r\n";
}

std::string Button(const std::string& cls, const std::string& id, const std::string& value) {
    return "<input type=\"button\" class=\"" + cls + "\" id=\"" + id + "\" value=\"" + value +
           "\" />";
}

std::string TaskPage() {
    std::string body =
        "<h2>真题练习</h2>\r\n<table class=\"tasks\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"4\">\r\n";
    for (const TaskRow& row : Rows()) {
        body += "<tr class=\"task\" data-folder=\"" + std::string(row.folder) + "\">";
        body += "<td class=\"title\">" + std::string(row.title) + "</td>";
        body += "<td>" + Button("dkbt", row.folder, "打开题目") + "</td><td>";
        for (int code : row.codes) {
            body += Button("judge", std::to_string(code), "评分 " + std::to_string(code));
        }
        body += "</td><td>" + Button("bzda", row.answer, "标准答案") + "</td>";
        body += "<td>" + Button("czbz", row.steps, "操作步骤") + "</td></tr>\r\n";
    }
    body += "</table>\r\n<p>" + Button("exit", "exit", "返回") + "</p>\r\n";
    return Page("真题练习", body);
}

bool WriteText(const fs::path& file, std::string_view utf8, bool gbk) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, gbk ? plat::text::to_gbk(std::string(utf8)) : std::string(utf8));
}

bool WriteFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !ec;
}

std::string Picture(int width, int height, plat::Color colour) {
    plat::gfx::Bitmap bitmap(width, height);
    bitmap.Fill(colour);
    return plat::gfx::EncodeJpeg(bitmap).value_or(std::string());
}

// Task 1001: folders to make, WinC to rename, WinE to delete, WinF to copy, and the target of
// the shortcut to make in WinA.
bool WriteXp1(const fs::path& src) {
    return WriteText(src / "WinA" / "说明.txt", "在此文件夹中建立快捷方式“快捷1”。\r\n", true) &&
           WriteText(src / "WinC" / "照片.txt", "照片目录\r\n", true) &&
           WriteText(src / "WinE" / "旧文件.txt", "待删除\r\n", true) &&
           WriteText(src / "WinF" / "相机说明.txt", "数码相机使用说明\r\n", true) &&
           WriteText(src / "WINXP" / "SHORTCUT1.orvix", "shortcut target\r\n", false);
}

// Task 1003: the .cmf files to delete, a file to rename, a folder to move, one to delete, the
// target of a shortcut and an archive to extract.
std::string WriteXp3(const fs::path& src) {
    const bool ok = WriteText(src / "wink" / "Compare.cmf", "cmf\r\n", false) &&
                    WriteText(src / "wink" / "CSSSET.CMF", "cmf\r\n", false) &&
                    WriteText(src / "wink" / "Menu.cmf", "cmf\r\n", false) &&
                    WriteText(src / "wink" / "Folder1" / "TCL_CN.CMF", "cmf\r\n", false) &&
                    WriteText(src / "wink" / "更名1.AS", "as\r\n", false) &&
                    WriteText(src / "wink" / "快捷1.bmp", "BM", false) &&
                    WriteText(src / "考试A" / "资料.txt", "考试A\r\n", true) &&
                    WriteText(src / "考试C" / "资料.txt", "考试C\r\n", true);
    if (!ok) {
        return "cannot write the files of xp_3";
    }
    return WriteZip(src / "音频.zip", {{"音频1.wav", std::string("RIFF\0\0\0\0WAVE", 12)}});
}

// An Internet task: the page index.htm, its own files in the subfolder "files", and the empty
// folder 考题 the learner saves into.
std::string WriteInternet(const fs::path& src, std::string_view body,
                          const std::vector<std::pair<std::string, std::string>>& files) {
    if (!WriteText(src / "index.htm", Page("网络应用", body), true) || !WriteFolder(src / "考题")) {
        return "cannot write " + src.string();
    }
    for (const auto& [name, bytes] : files) {
        if (name.ends_with(".zip")) {
            std::string err = WriteZip(src / "files" / name, {{"说明.txt", bytes}});
            if (!err.empty()) {
                return err;
            }
        } else if (!WriteText(src / "files" / name, bytes, false)) {
            return "cannot write " + (src / "files" / name).string();
        }
    }
    return {};
}

std::string WriteInternetTasks(const fs::path& db) {
    const std::string blue = Picture(240, 60, plat::RGB(40, 90, 180));
    std::string err = WriteInternet(
        db / "SRC" / "Internet_01",
        "<h3>印刷术</h3>\r\n<p>活字印刷术，是一种古代印刷方法。它由北宋的毕昇发明。</p>\r\n"
        "<p><img src=\"files/banner_04.jpg\" alt=\"banner_04\" /></p>\r\n"
        "<p><a href=\"files/file3.zip\">下载 file3.zip</a></p>\r\n",
        {{"banner_04.jpg", blue}, {"file3.zip", "file3\r\n"}});
    if (!err.empty()) {
        return err;
    }
    err =
        WriteInternet(db / "SRC" / "Internet_03",
                      "<h3>唐诗</h3>\r\n<p><img src=\"files/banner.jpg\" alt=\"banner\" /></p>\r\n"
                      "<p><a href=\"files/file1.zip\">下载 file1.zip</a></p>\r\n"
                      "<p><a href=\"files/libai.htm\">李白</a></p>\r\n",
                      {{"banner.jpg", blue}, {"file1.zip", "file1\r\n"}});
    if (!err.empty()) {
        return err;
    }
    if (!WriteText(db / "SRC" / "Internet_03" / "files" / "libai.htm",
                   Page("李白", "<h3>李白</h3>\r\n<p>李白，字太白，号青莲居士，唐代诗人。</p>\r\n"),
                   true)) {
        return "cannot write the page libai.htm";
    }
    return {};
}

struct Explanation {
    const char* name;
    const char* answer;
    const char* steps;
};

// The standard answers (db/KEY/{name}.htm) and the steps pages (db/CZTS/{name}.htm), written for
// a learner on a Linux desktop.
const std::vector<Explanation>& Explanations() {
    static const std::vector<Explanation> texts = {
        {"xp_1",
         "建立文件夹“数码设备\\手机”和“数码设备\\摄影摄像\\相机\\数码相机”；把WinC改名为Photo，"
         "在其中新建“照片记录.doc”；删除WinE；把WinF复制到“数码相机”中并改名为“家用数码相机”；"
         "在WinA中建立指向WINXP\\SHORTCUT1.orvix的快捷方式“快捷1”。",
         "在文件管理器中打开题目文件夹：右键“新建文件夹”建立各级文件夹；选中文件夹按F2改名；"
         "选中WinE按Delete删除；复制WinF后在“数码相机”中粘贴并改名；快捷方式用文件管理器的"
         "“创建链接”建立，放到WinA中并命名为“快捷1.lnk”。"},
        {"xp_3",
         "建立“音乐\\古典音乐”和“音乐\\流行音乐\\国内歌手\\女歌手”；删除wink中扩展名为cmf的文件"
         "（包括子文件夹）；把“更名1.AS”改名为“edu2014.AS”；把“考试A”移动到“音乐”中；删除“考试C”；"
         "在“音乐”中建立指向wink\\快捷1.bmp的快捷方式“位图1”；把“音频.zip”解压到“古典音乐”中。",
         "用文件管理器完成各步；搜索“*.cmf”可找到全部cmf文件；快捷方式用“创建链接”，"
         "命名为“位图1.lnk”；压缩文件用归档管理器解压。"},
        {"Internet_01",
         "把页面上的file3.zip下载到“考题”文件夹；把文中“活字印刷术，是一种古代印刷方法。”"
         "粘贴到“考题\\文本.txt”的第一行；把图片banner_04.jpg保存到“考题”中。",
         "在浏览器中打开index.htm：右键链接“链接另存为”，右键图片“图片另存为”，保存位置选“考题”；"
         "复制句子后用文本编辑器新建“文本.txt”粘贴并保存。"},
        {"Internet_03",
         "把图片banner.jpg和文件file1.zip保存到“考题”文件夹；把网页“李白”保存为“考题\\libai.htm”"
         "（或libai.html）。",
         "在浏览器中右键图片“图片另存为”、右键链接“链接另存为”；打开“李白”页面后按Ctrl+S，"
         "文件名填libai，保存到“考题”中。"},
        {"vfor_01", "把职工表中男性职工30人以上的企业复制到新表，并按要求建立查询文件和索引。",
         "表格可用LibreOffice打开dBase表（.dbf）编辑并保存；查询文件（.qpr）用文本编辑器编写；"
         "Linux上没有程序能写.cdx索引，索引一项需要在Wine中运行的Visual FoxPro完成。"},
        {"vfor_02", "在职工表中填写职工总数（男性职工加女性职工），并按要求建立查询文件和索引。",
         "表格可用LibreOffice打开dBase表（.dbf）编辑并保存；查询文件（.qpr）用文本编辑器编写；"
         "Linux上没有程序能写.cdx索引，索引一项需要在Wine中运行的Visual FoxPro完成。"},
    };
    return texts;
}

}  // namespace

std::string WriteRealTaskSample(const fs::path& folder) {
    const fs::path db = folder / "db";
    if (!WriteText(folder / "resource" / "zhenti.htm", TaskPage(), true)) {
        return "cannot write resource/zhenti.htm";
    }
    if (!WriteXp1(db / "SRC" / "xp_1")) {
        return "cannot write the files of xp_1";
    }
    std::string err = WriteXp3(db / "SRC" / "xp_3");
    if (!err.empty()) {
        return err;
    }
    err = WriteInternetTasks(db);
    if (!err.empty()) {
        return err;
    }
    if (!WriteFoxproTaskSources(db / "SRC" / "vfor_01" / "KSTK", 6001) ||
        !WriteFoxproTaskSources(db / "SRC" / "vfor_02" / "KSTK", 6002)) {
        return "cannot write the tables of vfor_01 and vfor_02";
    }
    for (const Explanation& e : Explanations()) {
        const std::string name = std::string(e.name) + ".htm";
        if (!WriteText(db / "KEY" / name,
                       Page("标准答案", "<p>" + std::string(e.answer) + "</p>\r\n"), true) ||
            !WriteText(db / "CZTS" / name,
                       Page("操作步骤", "<p>" + std::string(e.steps) + "</p>\r\n"), true)) {
            return "cannot write the answer and steps of " + std::string(e.name);
        }
    }
    return {};
}

}  // namespace content
