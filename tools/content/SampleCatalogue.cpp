#include "tools/content/SampleCatalogue.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "questions/QuestionTableSet.h"
#include "tools/content/DemoLesson.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/RealTaskQuestions.h"
#include "tools/content/RealTaskRows.h"
#include "tools/content/TemplateWalks.h"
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

// Where a question goes in unit study: chapter, knowledge point, the point's text and the
// question's difficulty.
struct QuestionPlace {
    int zjid;
    int zsdid;
    int diff;
    const char* point;
};

// The sample's chosen places, by question id.
constexpr std::pair<int, QuestionPlace> kOwnPlaces[] = {
    {1001, {1, 1, 0, "新建与保存文档"}}, {1002, {1, 1, 1, "新建与保存文档"}},
    {1003, {1, 2, 0, "打开与关闭文档"}}, {1004, {2, 1, 1, "输入与修改文本"}},
    {1005, {2, 2, 2, "查找与替换"}},     {1136, {3, 1, 1, "插入表格"}},
};

// Where every other question goes, by id range: the last id of each range and its place.
constexpr std::pair<int, QuestionPlace> kRangePlaces[] = {
    {1020, {1, 1, 1, "新建与保存文档"}}, {1045, {1, 2, 1, "打开与关闭文档"}},
    {1095, {2, 1, 1, "输入与修改文本"}}, {1135, {2, 2, 1, "查找与替换"}},
    {1159, {3, 1, 1, "插入表格"}},       {1173, {3, 2, 1, "编辑表格"}},
    {1194, {4, 1, 1, "页面设置与打印"}}, {1237, {4, 2, 1, "图形与对象"}},
    {1254, {4, 1, 1, "页面设置与打印"}}, {1272, {4, 2, 1, "图形与对象"}},
    {1400, {5, 1, 1, "操作演示"}},
};

const QuestionPlace* PlaceOf(int id) {
    for (const auto& [own_id, place] : kOwnPlaces) {
        if (id == own_id) {
            return &place;
        }
    }
    for (const auto& [last_id, place] : kRangePlaces) {
        if (id <= last_id) {
            return &place;
        }
    }
    return nullptr;
}

// A line for every question that has a table, so that unit study lists them all, chapter by
// chapter (the display numbers count on within a chapter only while its lines follow one
// another), in id order within a chapter. Each names what it trains, then asks for what its
// table's first method does, in the words of the screen. Of the templates only those that walk
// through an operation are kept.
void AddOperationQuestions(CatalogueWriter& w) {
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    std::vector<QuestionLine> lines;
    for (const auto& [id, table] : tables.All()) {
        const QuestionPlace* place = PlaceOf(id);
        const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(id) : nullptr;
        if (place == nullptr || (table.empty_template && walk == nullptr)) {
            continue;
        }
        const std::string text =
            walk != nullptr ? TemplateWalks::Requirement(*walk) : RequirementText(table);
        lines.push_back(Operation(id, place->zjid, place->zsdid, place->diff, place->point, ""));
        lines.back().tmdesc = text;
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QuestionLine& a, const QuestionLine& b) { return a.zjid < b.zjid; });
    // Questions of a chapter that ask for the same steps (they differ in the document they work
    // on) say which of their kind they are.
    std::map<std::pair<int, std::string>, int> seen;
    for (QuestionLine& line : lines) {
        const int n = ++seen[{line.zjid, line.tmdesc}];
        if (n > 1) {
            line.tmdesc += "（同类练习之" + std::to_string(n) + "）";
        }
        w.Question(line);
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
    w.Chapter(7, 5, "模板").Point(7, 5, 1, 0, "操作演示");

    AddOperationQuestions(w);

    w.Objective(Choice(3001, 1, 1, 1, "双击文档窗口的标题栏，窗口会怎样？",
                       "最大化或还原&nbsp;关闭&nbsp;最小化&nbsp;移到屏幕中央", "1"));
    w.Objective(Choice(3002, 2, 2, 2, "“查找和替换”对话框可以完成哪些操作？",
                       "查找文字&nbsp;替换文字&nbsp;设置页边距&nbsp;定位到页", "124"));
    w.Objective(Choice(3003, 3, 3, 1, "插入表格时要给出表格的____和____。", "", "行数&nbsp;列数"));

    // The real-task practice questions, in a chapter of their own.
    AddRealTaskQuestions(w);

    // Each chapter's lesson, made from a question's demonstration (the question's 视频演示 plays
    // it too: it is named by the question's id). The real-task chapter has no lesson.
    for (const ChapterLesson& lesson : DemoLesson::Lessons()) {
        w.Video(7, lesson.chapter, lesson.file, DemoLesson::Seconds(lesson), 2, lesson.desc);
    }

    // One paper of each catalogue kind: simulated, refined and real-task.
    w.Slot(7, 1, 1, 1001).Slot(7, 1, 2, 1004).Slot(7, 1, 3, 3001).Slot(7, 1, 4, 1136);
    w.Slot(7, 2, 1, 1002, true).Slot(7, 2, 2, 1005, true).Slot(7, 2, 3, 3002, true);
    // The real-task paper holds three tasks of the real-task page: files, Internet, tables.
    w.RealTaskPaper(7, 3, "task1.doc", "1001,5001,6001");
    AddRealTaskPapers(w, 7, 4);
    // A paper that opens on the fill-in question, its operation question after it: the exam's
    // clock runs out on a typed answer with the panel's countdown not yet started, or running.
    w.Slot(7, 10, 1, 3003).Slot(7, 10, 2, 1001);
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
