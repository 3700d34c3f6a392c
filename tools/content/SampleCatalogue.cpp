#include "tools/content/SampleCatalogue.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "questions/QuestionTableSet.h"
#include "tools/content/DemoLesson.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/RealTaskQuestions.h"
#include "tools/content/RealTaskRows.h"
#include "tools/content/SampleChoices.h"
#include "tools/content/TaskLesson.h"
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

// The difficulty the sample gives a question, by id; 1 for the others.
constexpr std::pair<int, int> kDifficulties[] = {
    {1001, 0},
    {1003, 0},
    {1005, 2},
    {1136, 1},
};

int DifficultyOf(int id) {
    for (const auto& [own_id, diff] : kDifficulties) {
        if (id == own_id) {
            return diff;
        }
    }
    return 1;
}

// The templates past this id are not the sample's.
constexpr int kLastTemplate = 1400;

// A line for every question that has a table, so that unit study lists them all, chapter by
// chapter (the display numbers count on within a chapter only while its lines follow one
// another), in id order within a chapter. Each names what it trains, then asks for what its
// table's first method does, in the words of the screen. Of the templates only those that walk
// through an operation are kept.
void AddOperationQuestions(CatalogueWriter& w) {
    const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    std::vector<QuestionLine> lines;
    for (const auto& [id, table] : tables.All()) {
        const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(id) : nullptr;
        if (id > kLastTemplate || (table.empty_template && walk == nullptr)) {
            continue;
        }
        const KnowledgePoint* point = KnowledgePointOf(table);
        if (point == nullptr) {
            // Every operation of the sample is filed (the content builder's tests hold that); a
            // question that is not stays out of unit study rather than under a wrong point.
            continue;
        }
        const std::string text = RequirementText(table);
        lines.push_back(
            Operation(id, point->chapter, point->point, DifficultyOf(id), point->name.c_str(), ""));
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
    const char* chapters[] = {"文档的基本操作", "文本的编辑", "表格", "页面与对象"};
    for (int chapter = 1; chapter <= 4; ++chapter) {
        w.Chapter(7, chapter, chapters[chapter - 1]);
        for (const KnowledgePoint& point : KnowledgePoints()) {
            if (point.chapter == chapter) {
                w.Point(7, chapter, point.point, point.point == 1 ? 2 : 1, point.name);
            }
        }
    }
    // The templates that walk through an operation: demonstrations, a point for each, named for
    // what it shows.
    w.Chapter(7, TemplateWalks::kChapter, "操作演示");
    for (const TemplateWalk& walk : TemplateWalks::All()) {
        const KnowledgePoint& point = TemplateWalks::Point(walk);
        w.Point(7, point.chapter, point.point, 0, point.name);
    }

    AddOperationQuestions(w);

    for (const SampleChoice& choice : SampleChoices()) {
        w.Objective(ChoiceLine(choice));
    }

    // The real-task practice questions, in a chapter of their own.
    AddRealTaskQuestions(w);

    // Each chapter's lesson, made from a question's demonstration; then the lessons of the
    // questions that have no demonstration, each named by its question's id, which its 视频演示
    // plays.
    for (const ChapterLesson& lesson : DemoLesson::Lessons()) {
        w.Video(7, lesson.chapter, lesson.file, DemoLesson::Seconds(lesson), 2, lesson.desc);
    }
    for (const TaskLessonScript& lesson : TaskLesson::SampleLessons()) {
        w.Video(7, lesson.chapter, lesson.FileName(), TaskLesson::Seconds(lesson), 2, lesson.desc);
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
