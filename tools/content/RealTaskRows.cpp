/*
 * Groups the graders' task table into the rows of the real-task page and composes the text shown
 * with each row. BuildRows makes one row per task folder, collects its task codes and only then
 * asks Statement for the wording. That wording is fixed text for the file and database families
 * and is put together from the graders' tables and FindTaskStatement for the others. The remaining
 * functions answer by family or by a row's codes: program names, general steps, LibreOffice steps
 * and the grading items LibreOffice cannot produce. AddRealTaskPapers adds fixed papers made of
 * the same codes.
 */
#include "tools/content/RealTaskRows.h"

#include <algorithm>
#include <map>
#include <utility>

#include "graders/internet/InternetTable.h"
#include "graders/presentation/PresentationTable.h"
#include "graders/spreadsheet/ExcelFrame.h"
#include "graders/word/WordFrame.h"
#include "tools/content/RealTaskStatements.h"

namespace content {

namespace {

using graders::Family;

// Nine words; BuildRows takes its number modulo 9, so a tenth row of one family would start again
// at "一".
const char* const kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Takes what follows the last backslash, the separator of the graders' paths: "a\b.jpg" gives
// "b.jpg", and a path without one comes back whole.
std::string FileName(std::string_view path) {
    const std::size_t cut = path.rfind('\\');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// What the file-system and database tasks ask, by code.
const std::map<int, std::string>& WrittenStatements() {
    // Keyed by task code. Folder paths inside the texts use a backslash, doubled in the source,
    // and line breaks separate the numbered steps.
    static const std::map<int, std::string> texts = {
        {1001,
         "1. 建立文件夹“数码设备\\手机”和“数码设备\\摄影摄像\\相机\\数码相机”。\n"
         "2. 把文件夹WinC改名为Photo，并在其中新建文件“照片记录.doc”。\n"
         "3. 删除文件夹WinE。\n"
         "4. 把文件夹WinF复制到“数码相机”中，并改名为“家用数码相机”。\n"
         "5. 在WinA中建立指向WINXP\\SHORTCUT1.orvix的快捷方式，名为“快捷1”。"},
        {1002,
         "1. 建立文件夹“Computer\\应用技术”“Computer\\实践课程”和“Computer\\软件工程\\编程思想”。\n"
         "2. 把Files中文件名第3个字符为t（不分大小写）的文件复制到“文件整理”中。\n"
         "3. 把文件夹FolderE改名为duoduo。\n"
         "4. 删除Files中的“演示文稿1.ppt”，并在Files中新建“演示文稿1.xls”。\n"
         "5. 把文件夹FolderB剪切到FolderF中。\n"
         "6. 在FolderD中新建“xiaoli.wav”；把FolderC中的xiaoli.zip剪切到“文件整理”中。\n"
         "7. 在FolderG中建立指向Files\\flower.orvix的快捷方式，名为“美丽的花”。"},
        {1003,
         "1. 建立文件夹“音乐\\古典音乐”和“音乐\\流行音乐\\国内歌手\\女歌手”。\n"
         "2. 删除wink中（包括子文件夹）扩展名为cmf的全部文件。\n"
         "3. 把wink中的“更名1.AS”改名为“edu2014.AS”。\n"
         "4. 把文件夹“考试A”移动到“音乐”中。\n"
         "5. 删除文件夹“考试C”。\n"
         "6. 在“音乐”中建立指向wink\\快捷1.bmp的快捷方式，名为“位图1”。\n"
         "7. 把“音频.zip”解压到“音乐\\古典音乐”中。"},
        {1004,
         "1. 建立文件夹“中国\\湖南\\长沙”和“中国\\石家庄\\桥西区”。\n"
         "2. 把wind中文件名第4个字符为t（不分大小写）的文件移动到“天津”中。\n"
         "3. 把文件夹“南京”改名为“江苏省会”。\n"
         "4. 在“家乡”中新建文本文档“House.txt”。\n"
         "5. 删除“沈阳”。\n"
         "6. 把文件夹“石家庄”移动到“河北”中。\n"
         "7. 把“地形.zip”解压到“中国”中。"},
        {1005,
         "1. 建立文件夹“度假\\马来西亚”和“度假\\三亚\\亚龙湾\\龙虾”。\n"
         "2. 把Files中文件名第2个字符为s（不分大小写）的文件复制到FolderA中。\n"
         "3. 把文件夹“音乐”改名为music。\n"
         "4. 把Files中的flower.orvix移动到FolderB中。\n"
         "5. 在“大海”中新建文本文档“fish.txt”。\n"
         "6. 在“食品”中建立指向Files\\egg.orvix的快捷方式，名为“鸡蛋”。\n"
         "7. 把“三亚.zip”解压到“度假\\三亚”中。"},
        {1006,
         "1. 建立文件夹“考试B\\试卷2”和“考试B\\试卷1\\试卷4\\试卷3”。\n"
         "2. 删除program中（包括子文件夹）扩展名为cmf的全部文件。\n"
         "3. 把program中的“更名1.AS”改名为“Edu2014.AS”。\n"
         "4. 把文件夹“考试D”移动到“考试B”中。\n"
         "5. 删除文件夹“考试E”。"},
        {1007,
         "1. 建立文件夹“FolderA\\湖南省”“FolderA\\湖北省”和“FolderA\\河北省\\石家庄”。\n"
         "2. 把FolderE中文件名第3个字符为t（不分大小写）的文件复制到FolderC中。\n"
         "3. 把文件夹FolderD改名为China。\n"
         "4. 删除program中的“演示文稿2.ppt”。\n"
         "5. 把文件夹FolderB复制到FolderF中。\n"
         "6. 在FolderC中新建文本文档“duoduo.txt”。"},
        {6001,
         "1. 在产品表WriteB.DBF末尾追加一条记录：家电类，LQ1600，超薄彩电，3580.50。\n"
         "2. "
         "把企业表QiyeB.DBF中男性职工30人以上（含30人）的企业按企业编号顺序复制到新表CopyB.DBF。\n"
         "3. 为表IndexB.DBF建立结构复合索引，索引名NUMBER，索引表达式为“男性职工”。"},
        {6002,
         "1. 建立表STRUB.DBF：产品编号（字符型，宽度12）、产品名称（字符型，宽度20）、"
         "生产日期（日期型）、合格率（数值型，宽度6，小数2位）。\n"
         "2. 在表FoxB.DBF中填写“总人数”列：男性职工加女性职工。\n"
         "3. 为FoxB.DBF建立结构复合索引，索引名ZHIGONG，索引表达式为“男性职工”。\n"
         "4. 建立查询文件tb.qpr：从foxb中查询女性职工不超过50人的企业编号、企业名称和女性职工，"
         "按女性职工升序排列。"},
        {6003,
         "1. 建立表STRUB.DBF：姓名（字符型，宽度10）、工作日期（日期型）、是否党员（逻辑型）、"
         "基本工资（数值型，宽度8，小数2位）。\n"
         "2. 在班级表RECB.DBF末尾追加一条记录：980107，四年级二班，李红梅，41。\n"
         "3. 把业务表GENA.DBF中代理人为“刘洋”的记录按业务号顺序复制到新表GENB.DBF。"},
        {6004,
         "1. 建立表STRUC.DBF：姓名（字符型，宽度10）、入学日期（日期型）、是否走读（逻辑型）、"
         "学费（数值型，宽度8，小数2位）。\n"
         "2. 在表RECC.DBF末尾追加一条记录：000011，2007年5月18日，3175，张建国。\n"
         "3. 在表CMDC.DBF中计算“未交学费”列：应交学费减已交学费。"},
        {6005,
         "1. 建立表STRUB.DBF：姓名（字符型，宽度12）、工作日期（日期型）、是否结婚（逻辑型）、"
         "基本工资（数值型，宽度8，小数2位）。\n"
         "2. 在班级表RECB.DBF末尾追加一条记录：070105，五年级三班，王晓燕，50。\n"
         "3. 把业务表GENA.DBF中项目代号为4120的记录按业务号顺序复制到新表GENB.DBF。"},
    };
    return texts;
}

// Composes one numbered line per item the grader checks, in the grader's order, so the statement
// asks for just what is graded. A code without items gives an empty text.
std::string InternetStatement(int code) {
    std::string out;
    int n = 0;
    for (const graders::internet::InternetItem& item : graders::internet::InternetItems(code)) {
        // Puts the line break before each item but the first, so the text does not end with one.
        out += out.empty() ? "" : "\n";
        out += std::to_string(++n) + ". ";
        const std::string name = FileName(item.path);
        switch (item.kind) {
            case graders::internet::InternetItem::Kind::Saved:
                // The ending decides only the wording, picture or download. The comparison is
                // case-sensitive, so a name in ".JPG" would be worded as a download.
                out += name.ends_with(".jpg") ? "把网页上的图片" + name + "保存到“考题”文件夹中。"
                                              : "把网页上的文件" + name + "下载到“考题”文件夹中。";
                break;
            case graders::internet::InternetItem::Kind::Text:
                // For this kind `other` holds the sentence to copy and the path names the text
                // file that receives it.
                out += "把网页上的句子“" + std::string(item.other) + "”复制到文本文件“考题\\" +
                       name + "”的第一行并保存。";
                break;
            case graders::internet::InternetItem::Kind::Page:
                // The name serves twice: as the text of the link to open and, with .htm added, as
                // the file to save.
                out += "打开网页上的链接“" + name + "”，把该网页保存为“考题\\" + name + ".htm”。";
                break;
        }
    }
    return out;
}

const char* const kWordParts[] = {"表格", "页面排版", "文字编辑", "文字录入"};

// Gives one line per task of the folder. The details are left to the document itself and to the
// steps, so only the part and the file are named.
std::string WordStatement(const std::vector<int>& codes) {
    std::string out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const graders::word::WordTask* task = graders::word::FindWordTask(codes[i]);
        out += out.empty() ? "" : "\n";
        // The codes run in groups of four from 2001, one for each part: 2005 gives (2005 - 2001) %
        // 4 = 0, "表格", and 2008 gives 3, "文字录入". A code below 2001 could give a negative index, so
        // only Word codes may come here.
        out += std::to_string(i + 1) + ". " + kWordParts[(codes[i] - 2001) % 4] + "：打开" +
               std::string(task ? task->answer : "") +
               "，按文档中和“操作步骤”中的要求完成，以原名保存。";
    }
    return out;
}

// Only the heading of a task's section depends on this. Codes not listed fall to the last kind, so
// a new task of another kind needs its own case.
std::string ExcelKind(int code) {
    switch (code) {
        case 4001:
        case 4005:
        case 4010:
        case 4015:
        case 4018:
            return "公式与填充";
        case 4009:
        case 4011:
        case 4014:
        case 4017:
            return "单元格格式";
        case 4002:
        case 4006:
        case 4012:
            return "图表";
        default:
            return "筛选、排序与数据透视表";
    }
}

// An item's line of a written statement: what to do, then the item's id and points as the
// grading box names them.
std::string ItemLine(const std::string& number, const StatementItem& item, int points) {
    // The caller passes the number ready-made, because the spreadsheet statement writes "（1）" and
    // the presentation one "1. ". The item's id is printed so that a line can be matched to the
    // grading result.
    return number + std::string(item.text) + "（评分项" + std::to_string(item.id) + "，" +
           std::to_string(points) + "分）";
}

// Each task becomes a section in one of three forms: its written items, the note that 4028 is not
// graded, or a short line that refers to the steps.
std::string ExcelStatement(const std::vector<int>& codes) {
    std::string out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const graders::spreadsheet::ExcelTask* task = graders::spreadsheet::FindExcelTask(codes[i]);
        // An unknown code leaves the file and sheet names empty but still keeps its section, so
        // the numbers of the later tasks do not move.
        const std::string file = task ? FileName(task->file) : std::string();
        const std::string sheet(task ? task->sheet : "");
        out += out.empty() ? "" : "\n";
        out += "第" + std::to_string(i + 1) + "题 " + ExcelKind(codes[i]) + "：";
        // Both are needed: the wording comes from the written statement, the file, the sheet and
        // the points from the grader's task.
        if (const TaskStatement* written = FindTaskStatement(codes[i]); written && task) {
            out += "打开" + file + "，完成以下各项（未写明工作表的在工作表“" + sheet +
                   "”中），以原名保存：";
            for (std::size_t k = 0; k < written->items.size(); ++k) {
                // Points are matched to items by position; an item beyond the grader's list shows
                // 0 points.
                const int points = k < task->points.size() ? task->points[k] : 0;
                out +=
                    "\n" + ItemLine("（" + std::to_string(k + 1) + "）", written->items[k], points);
            }
        } else if (codes[i] == 4028) {
            out += file + "的工作表“" + sheet + "”。本题暂无自动评分功能，评分总是0分，不必作答。";
        } else {
            out += "在" + file + "的工作表“" + sheet + "”中按“操作步骤”的要求完成，以原名保存。";
        }
    }
    return out;
}

// Here the grader's items lead, unlike in ExcelStatement, where the written ones do: each graded
// item gets a line even if no wording was written for it.
std::string PresentationStatement(int code) {
    const graders::presentation::PresentationTask* task =
        graders::presentation::FindPresentationTask(code);
    if (task == nullptr) {
        return {};
    }
    std::string out = "打开" + std::string(task->answer) + "，完成以下各项后以原名保存：";
    const TaskStatement* written = FindTaskStatement(code);
    for (std::size_t k = 0; k < task->items.size(); ++k) {
        const std::string number = std::to_string(k + 1) + ". ";
        if (written != nullptr && k < written->items.size()) {
            out += "\n" + ItemLine(number, written->items[k], task->items[k].points);
        } else {
            // Without a written item the grader's own text for a passed item stands in, with
            // neither id nor points.
            out += "\n" + number + std::string(task->items[k].pass) + "。";
        }
    }
    return out;
}

std::string Statement(const RealTaskRow& row) {
    // `codes` must not be empty, which holds for BuildRows as it adds a code to each row before
    // asking for the statement. Only the Word and spreadsheet families use the whole list; the
    // others describe the first code.
    const int code = row.codes.front();
    switch (row.family) {
        case Family::Files:
        case Family::Database: {
            auto it = WrittenStatements().find(code);
            // A code without a text gives an empty statement, not an error.
            return it == WrittenStatements().end() ? std::string() : it->second;
        }
        case Family::Internet:
            return InternetStatement(code);
        case Family::Word:
            return WordStatement(row.codes);
        case Family::Spreadsheet:
            return ExcelStatement(row.codes);
        case Family::Presentation:
            return PresentationStatement(code);
        case Family::MessageOnly:
            break;
    }
    return {};
}

// Rows appear in the order in which their folders first occur in the task table, and the codes
// within a row keep the table's order, which decides what is called 第1题, 第2题 and so on.
std::vector<RealTaskRow> BuildRows() {
    std::vector<RealTaskRow> rows;
    std::map<Family, int> numbers;
    for (const graders::TaskEntry& task : graders::TaskTable()) {
        // Tasks without a folder have nothing to open, and message-only tasks have no statement,
        // so neither gets a row.
        if (task.folder.empty() || task.family == Family::MessageOnly) {
            continue;
        }
        // Only the part before the first backslash counts, so tasks in subfolders of one folder
        // share a row. Without a backslash find gives npos and substr keeps the whole name.
        const std::string folder(task.folder.substr(0, task.folder.find('\\')));
        RealTaskRow* row = nullptr;
        // Searches all rows so far, so the tasks of one folder need not stand next to each other
        // in the table.
        for (RealTaskRow& r : rows) {
            if (r.folder == folder) {
                row = &r;
            }
        }
        if (row == nullptr) {
            // A family's counter starts at 0 and counts folders, not tasks: the first Word folder
            // is titled "文字处理（一）", the next "文字处理（二）".
            const int n = numbers[task.family]++;
            rows.push_back({folder,
                            task.family,
                            FamilyName(task.family) + "（" + kNumbers[n % 9] + "）",
                            {},
                            {}});
            // Taken after push_back, which may move the rows; a pointer from before it would no
            // longer hold. For the same reason `row` is set afresh for each task.
            row = &rows.back();
        }
        row->codes.push_back(task.code);
    }
    // A second pass, because a Word or spreadsheet statement covers all the codes of its row and
    // these are complete only now.
    for (RealTaskRow& row : rows) {
        row.statement = Statement(row);
    }
    return rows;
}

}  // namespace

const std::vector<RealTaskRow>& RealTaskRows() {
    // Built on the first call and kept for the rest of the run, so references to the rows stay
    // valid.
    static const std::vector<RealTaskRow> rows = BuildRows();
    return rows;
}

// Also the start of each row's title in BuildRows. A message-only family gets the general word,
// while FamilyProgram and FamilySteps answer it with nothing.
std::string FamilyName(Family family) {
    switch (family) {
        case Family::Files:
            return "文件管理";
        case Family::Word:
            return "文字处理";
        case Family::Presentation:
            return "演示文稿";
        case Family::Spreadsheet:
            return "电子表格";
        case Family::Internet:
            return "网络应用";
        case Family::Database:
            return "数据库";
        case Family::MessageOnly:
            break;
    }
    return "其他";
}

// Shows the learner which program to use; the steps in FamilySteps are written for these programs,
// so the two have to change together.
std::string FamilyProgram(Family family) {
    switch (family) {
        case Family::Files:
            return "文件管理器（如“文件”或Thunar）";
        case Family::Word:
            return "LibreOffice Writer";
        case Family::Presentation:
            return "LibreOffice Impress";
        case Family::Spreadsheet:
            return "LibreOffice Calc";
        case Family::Internet:
            return "Chromium或Firefox浏览器与文本编辑器";
        case Family::Database:
            return "LibreOffice（dBase表）与文本编辑器";
        case Family::MessageOnly:
            break;
    }
    return {};
}

// General steps that hold for a whole family; the steps of a single task come from TaskSteps.
// Neighbouring literals without a comma are one step, so a comma lost or added here joins or
// splits steps.
std::vector<std::string> FamilySteps(Family family) {
    switch (family) {
        case Family::Files:
            return {
                "单击“打开题目”，题目文件夹在文件管理器中打开；以下各步都在这个文件夹里完成。",
                "新建文件夹：右键空白处，选“新建文件夹”，输入名称后按回车；多级文件夹逐级建立。",
                "改名：选中文件或文件夹按F2，输入新名称后按回车。",
                "复制与移动：选中后按Ctrl+C（复制）或Ctrl+X（剪切），进入目标文件夹按Ctrl+V。",
                "删除：选中后按Delete。",
                "按文件名查找：在文件夹中按Ctrl+F输入“*.cmf”等，可找出子文件夹中的文件。",
                "新建文件：右键空白处选“新建文档”，或用文本编辑器保存一个空文件，注意扩展名。",
                "快捷方式：选中目标文件，右键选“创建链接”（或按住Ctrl+Shift拖动），把链接放到要求的"
                "文件夹，改名为题目要求的名称并加上“.lnk”，如“快捷1.lnk”。",
                "解压：右键压缩文件，选“解压到…”（归档管理器），目标选题目要求的文件夹。",
                "完成后回到本页单击“评分”。",
            };
        case Family::Internet:
            return {
                "单击“打开题目”，题目文件夹在文件管理器中打开，网页index."
                "htm在Chromium或Firefox中打开。",
                "保存图片：在图片上右键，选“图片另存为”，保存位置选题目文件夹中的“考题”。",
                "下载文件：在链接上右键，选“链接另存为”，保存到“考题”中。",
                "保存网页：打开要求的网页后按Ctrl+"
                "S，文件名按题目要求填写，保存类型选“网页，仅HTML”。",
                "保存文字：选中句子按Ctrl+C，打开文本编辑器（如gedit或Mousepad）粘贴到第一行，"
                "以题目要求的文件名保存到“考题”中。",
                "完成后回到本页单击“评分”。",
            };
        case Family::Database:
            return {
                "单击“打开题目”，题目文件夹中的KSTK文件夹存放各个表（.DBF）。",
                "建立表与追加、复制记录：用LibreOffice "
                "Base新建数据库，连接类型选“dBase”，目录选KSTK，"
                "即可打开、编辑和新建表；也可用LibreOffice Calc打开.DBF文件编辑后以dBase格式保存。",
                "计算列：在Calc中用公式算出后，把结果以数值粘贴回该列，再以dBase格式保存。",
                "查询文件（.qpr）：用文本编辑器按题目要求写出SELECT语句，以题目要求的文件名保存。",
                "索引（.cdx）：Linux上没有程序能建立Visual FoxPro的结构复合索引，LibreOffice "
                "7.4也不能；"
                "这一项需要在Wine中运行的Visual FoxPro里完成（INDEX ON 表达式 TAG 索引名）。",
                "完成后回到本页单击“评分”。",
            };
        // A Word or spreadsheet folder can hold several tasks, each graded by itself, hence "各题"
        // in the last step; the presentation's last step speaks of one.
        case Family::Word:
            return {
                "单击“打开题目”，在文件管理器中双击文档，用LibreOffice Writer打开。",
                "按要求操作后，用“文件”→“保存”，在询问格式时选“使用Word "
                "97-2003格式！”，以原名保存。",
                "完成后回到本页单击各题的“评分”。",
            };
        case Family::Spreadsheet:
            return {
                "单击“打开题目”，在文件管理器中双击工作簿，用LibreOffice Calc打开。",
                "按要求操作后，用“文件”→“保存”，在询问格式时选“使用Excel "
                "97-2003格式！”，以原名保存。",
                "完成后回到本页单击各题的“评分”。",
            };
        case Family::Presentation:
            return {
                "单击“打开题目”，在文件管理器中双击演示文稿，用LibreOffice Impress打开。",
                "按要求操作后，用“文件”→“保存”，在询问格式时选“使用PowerPoint "
                "97-2003格式！”，以原名保存。",
                "完成后回到本页单击“评分”。",
            };
        case Family::MessageOnly:
            break;
    }
    return {};
}

// Collects the LibreOffice steps of the tasks that have a written statement; a row with none gives
// an empty list.
std::vector<std::string> TaskSteps(const RealTaskRow& row) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < row.codes.size(); ++i) {
        const TaskStatement* written = FindTaskStatement(row.codes[i]);
        if (written == nullptr) {
            continue;
        }
        // A folder of several tasks names the task each step belongs to.
        const std::string task =
            row.codes.size() > 1 ? "第" + std::to_string(i + 1) + "题，" : std::string();
        for (std::string_view step : written->libreoffice) {
            out.push_back(task + "LibreOffice：" + std::string(step));
        }
    }
    return out;
}

std::vector<std::pair<int, std::string>> UnmakeableItems(const RealTaskRow& row) {
    // An id is the task code followed by two digits for the item: 201302 is item 02 of task 2013.
    static const std::vector<std::pair<int, std::string>> items = {
        {201302, "行高的“最小值”：LibreOffice 7.4保存为.doc时不保存这种行高"},
        {201801, "页眉下的上边距：LibreOffice 7.4把页眉的高度计入上边距"},
        {300103, "多色的预设渐变：LibreOffice 7.4的渐变只有两种颜色"},
        {300104, "动画对象的名称：LibreOffice 7.4不保存图形的名称"},
        {300204, "预设纹理：LibreOffice 7.4把纹理存为普通平铺图片"},
        {300304, "多色的预设渐变：LibreOffice 7.4的渐变只有两种颜色"},
        {300402, "锁定图片纵横比：LibreOffice 7.4不保存这项设置"},
        {300404, "多色的预设渐变：LibreOffice 7.4的渐变只有两种颜色"},
        {300502, "预设纹理：LibreOffice 7.4把纹理存为普通平铺图片"},
        {400901, "跨列居中：LibreOffice 7.4保存为.xls时不保存“跨列居中”"},
        {401101, "跨列居中：LibreOffice 7.4保存为.xls时不保存“跨列居中”"},
        {401204, "图例位于右上角：LibreOffice 7.4没有这个图例位置"},
    };
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [id, why] : items) {
        for (int code : row.codes) {
            // Integer division drops the item's two digits: 400901 / 100 is 4009, so a row holding
            // task 4009 lists that item. The outer loop runs over the items, so the result keeps
            // the order of the table.
            if (id / 100 == code) {
                out.emplace_back(id, why);
            }
        }
    }
    return out;
}

// Takes consecutive ids from `first_testid`, one per paper: starting at 100, the six papers get
// 100 to 105 and the names task100.doc to task105.doc. The caller has to keep that range free.
void AddRealTaskPapers(CatalogueWriter& w, int kmid, int first_testid) {
    // Every task of the families graded without the office; one task folder of each office
    // family but the presentation's, so a hand-in stays within a minute of office work.
    static const char* const kPapers[] = {
        "1001,1002,1003,1004,1005,1006,1007", "5001,5002,5003,5004,5005,5006",
        "6001,6002,6003,6004,6005",           "2005,2006,2007,2008",
        "4005,4006,4007,4008,4009",           "3001,3002,3003,3004,3005",
    };
    int testid = first_testid;
    for (const char* tasks : kPapers) {
        w.RealTaskPaper(kmid, testid, "task" + std::to_string(testid) + ".doc", tasks);
        ++testid;
    }
}

}  // namespace content
