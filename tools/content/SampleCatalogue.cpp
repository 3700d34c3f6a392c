#include "tools/content/SampleCatalogue.h"

#include <map>
#include <set>
#include <string>

#include "questions/QuestionTableSet.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/RealTaskQuestions.h"
#include "tools/content/TmposWriter.h"

namespace content {

namespace {

QuestionLine Operation(int tmid, int zjid, int zsdid, int diff, const char* point,
                       const char* text) {
    QuestionLine q;
    q.tmid = tmid;
    q.zjid = zjid;
    q.zsdid = zsdid;
    q.diff = diff;
    q.jifen = 2;
    q.zsddesc = point;
    q.tmdesc = text;
    return q;
}

ObjectiveLine Choice(int tmid, int leix, int zjid, int zsdid, const char* text, const char* options,
                     const char* answer) {
    ObjectiveLine q;
    q.tmid = tmid;
    q.leix = leix;
    q.zjid = zjid;
    q.zsdid = zsdid;
    q.zsddesc = "基础知识";
    q.tmdesc = text;
    q.options = options;
    q.answer = answer;
    return q;
}

// Where a question with a table but no line of its own goes: chapter, knowledge point and the
// point's text, by id range.
struct TableQuestionPlace {
    int last_id;
    int zjid;
    int zsdid;
    const char* point;
};

constexpr TableQuestionPlace kTablePlaces[] = {
    {1020, 1, 1, "新建与保存文档"}, {1045, 1, 2, "打开与关闭文档"}, {1095, 2, 1, "输入与修改文本"},
    {1135, 2, 2, "查找与替换"},     {1159, 3, 1, "插入表格"},       {1237, 3, 2, "编辑表格"},
    {1254, 4, 1, "页面设置与打印"}, {1272, 4, 2, "图形与对象"},     {1400, 5, 1, "空白模板"},
};

// The lines of `own`, and a line for every other question that has a table, so that unit
// study lists them all; in id order. A question without a line of its own asks for what its
// table's first method does, in the words of the screen.
void AddOperationQuestions(CatalogueWriter& w, const std::map<int, QuestionLine>& own) {
    std::set<int> ids;
    for (const auto& entry : own) {
        ids.insert(entry.first);
    }
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& entry : tables.All()) {
        ids.insert(entry.first);
    }
    for (int id : ids) {
        if (auto it = own.find(id); it != own.end()) {
            w.Question(it->second);
            continue;
        }
        const questions::QuestionTable* table = tables.Find(id);
        for (const TableQuestionPlace& place : kTablePlaces) {
            if (id <= place.last_id) {
                const std::string text = table != nullptr ? RequirementText(*table) : std::string();
                w.Question(Operation(id, place.zjid, place.zsdid, 1, place.point, text.c_str()));
                break;
            }
        }
    }
}

}  // namespace

CatalogueWriter SampleCatalogue() {
    CatalogueWriter w;
    w.Subject(7, "OrvixOffice办公组合", 20150402);
    w.Chapter(7, 1, "文档的基本操作")
        .Point(7, 1, 1, 2, "新建与保存文档")
        .Point(7, 1, 2, 1, "打开与关闭文档");
    w.Chapter(7, 2, "文本的编辑")
        .Point(7, 2, 1, 2, "输入与修改文本")
        .Point(7, 2, 2, 1, "查找与替换");
    w.Chapter(7, 3, "表格").Point(7, 3, 1, 2, "插入表格").Point(7, 3, 2, 1, "编辑表格");
    w.Chapter(7, 4, "页面与对象")
        .Point(7, 4, 1, 1, "页面设置与打印")
        .Point(7, 4, 2, 1, "图形与对象");
    w.Chapter(7, 5, "模板").Point(7, 5, 1, 0, "空白模板");

    // The operation questions in id order: the sample's own texts, and a line for every other
    // question that has a table.
    const std::map<int, QuestionLine> own = {
        {1001, Operation(1001, 1, 1, 0, "新建与保存文档", "新建一个空白文档。")},
        {1002, Operation(1002, 1, 1, 1, "新建与保存文档", "将当前文档以“通知”为名保存到桌面。")},
        {1003, Operation(1003, 1, 2, 0, "打开与关闭文档", "关闭当前文档，不保存修改。")},
        {1004, Operation(1004, 2, 1, 1, "输入与修改文本", "将选中的文字设置为黑体、三号。")},
        {1005, Operation(1005, 2, 2, 2, "查找与替换", "把文档中所有的“电脑”替换为“计算机”。")},
        {1136, Operation(1136, 3, 1, 1, "插入表格", "在光标处插入一个3行4列的表格。")},
    };
    AddOperationQuestions(w, own);

    w.Objective(Choice(3001, 1, 1, 1, "保存新文档时打开的对话框是哪一个？",
                       "另存为&nbsp;打开&nbsp;页面设置&nbsp;打印", "1"));
    w.Objective(Choice(3002, 2, 2, 2, "“查找和替换”对话框可以完成哪些操作？",
                       "查找文字&nbsp;替换文字&nbsp;设置页边距&nbsp;定位到页", "124"));
    w.Objective(Choice(3003, 3, 3, 1, "插入表格时要给出表格的____和____。", "", "行数&nbsp;列数"));

    // The real-task practice questions, in a chapter of their own.
    AddRealTaskQuestions(w);

    w.Video(7, 1, "video1.wmv", 20, 2, "文档的新建与保存");
    // The lesson of the real-task question 8001: the file its 视频演示 plays.
    w.Video(7, 6, "8001.wmv", 20, 2, "实际操作题演示");

    // One paper of each catalogue kind: simulated, refined and real-task.
    w.Slot(7, 1, 1, 1001).Slot(7, 1, 2, 1004).Slot(7, 1, 3, 3001).Slot(7, 1, 4, 1136);
    w.Slot(7, 2, 1, 1002, true).Slot(7, 2, 2, 1005, true).Slot(7, 2, 3, 3002, true);
    // The real-task paper holds three tasks of the real-task page: files, Internet, tables.
    w.RealTaskPaper(7, 3, "task1.doc", "1001,5001,6001");
    return w;
}

std::string WriteSampleCatalogue(const std::filesystem::path& program_folder) {
    if (!SampleCatalogue().WriteEnciphered(program_folder)) {
        return "cannot write " + (program_folder / "db" / "main.dll").string();
    }
    if (!TmposWriter::Write(program_folder, {{1001, 0, 0}, {1136, 2, -3}})) {
        return "cannot write " + (program_folder / "db" / "tmpos.dat").string();
    }
    return {};
}

}  // namespace content
