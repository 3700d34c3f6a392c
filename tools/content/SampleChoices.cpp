/*
 * Keeps the sample questions in one constant table and derives two things from each row, so that
 * both agree on id, chapter and text. One is the catalogue line, which takes the options and
 * answer in their packed form. The other is a two-slide lesson, which splits those strings to show
 * and speak them, and adds the reason that the catalogue line leaves out.
 */
#include "tools/content/SampleChoices.h"

#include <array>
#include <string>
#include <vector>

#include "tools/content/TaskLesson.h"

namespace content {

namespace {

constexpr std::array<SampleChoice, 3> kChoices = {{
    {3001, 1, 1, 1, "双击文档窗口的标题栏，窗口会怎样？",
     "最大化或还原&nbsp;关闭&nbsp;最小化&nbsp;移到屏幕中央", "1",
     "双击标题栏，窗口在最大化和还原之间切换；关闭窗口要单击关闭按钮，最小化要单击最小化按钮。"},
    {3002, 2, 2, 2, "“查找和替换”对话框可以完成哪些操作？",
     "查找文字&nbsp;替换文字&nbsp;设置页边距&nbsp;定位到页", "124",
     "“查找和替换”对话框有查找、替换和定位三个选项卡；页边距在“页面设置”对话框中设置。"},
    {3003, 3, 3, 1, "插入表格时要给出表格的____和____。", "", "行数&nbsp;列数",
     "单击菜单“插入”→“表格”→“插入表格”，在“插入表格”对话框中给出表格的行数和列数。"},
}};

// Empty text gives no parts at all, which is how a fill-in question ends up with no option lines.
// Otherwise the last part runs to the end of the text.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (!text.empty()) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            break;
        }
        from = at + by.size();
    }
    return parts;
}

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F"};

// `leix` indexes `kKinds` directly, so it must be 1, 2 or 3.
TaskLessonScript LessonOf(const SampleChoice& q) {
    static const char* const kKinds[] = {"", "单选题", "多选题", "填空题"};
    TaskLessonScript script;
    script.question = q.tmid;
    script.chapter = q.zjid;
    script.heading = std::string(kKinds[q.leix]) + " · 基础知识（视频讲解）";
    std::string text = q.text;
    script.desc = std::string(kKinds[q.leix]) + "讲解：" + text;

    LessonSlide ask;
    ask.lines.push_back(text);
    ask.words = "请看题目：" + text;
    const std::vector<std::string> options = Split(q.options, "&nbsp;");
    for (std::size_t i = 0; i < options.size() && i < std::size(kLetters); ++i) {
        ask.lines.push_back(std::string(kLetters[i]) + "．" + options[i]);
        ask.words += std::string(i == 0 ? "" : "；") + kLetters[i] + "，" + options[i];
    }
    ask.words += "。";

    // Starts as a copy of the question slide, so the same lines stay on screen while the notes are
    // added.
    LessonSlide answer = ask;
    answer.notes_title = "答案与解析";
    std::string said;
    if (q.leix == 3) {
        for (const std::string& blank : Split(q.answer, "&nbsp;")) {
            said += (said.empty() ? "" : "、") + blank;
        }
    } else {
        // Each digit is an option number counted from 1: "124" gives n = 0, 1 and 3, said as
        // "A、B、D". Characters that match no option are passed over.
        for (const char c : std::string(q.answer)) {
            const int n = c - '1';
            if (n >= 0 && n < static_cast<int>(options.size())) {
                said += std::string(said.empty() ? "" : "、") + kLetters[n];
                if (answer.lit < 0) {
                    answer.lit = n + 1;  // the first right option; the text is line 0
                }
            }
        }
        if (q.leix == 2) {
            answer.lit = -1;  // more than one is right: the notes name them
        }
    }
    answer.notes = {"答案：" + said, q.reason};
    answer.words = "答案是" + said + "。" + q.reason;
    script.slides = {ask, answer};
    return script;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const SampleChoice> SampleChoices() {
    return kChoices;
}

ObjectiveLine ChoiceLine(const SampleChoice& choice) {
    ObjectiveLine q;
    q.tmid = choice.tmid;
    q.leix = choice.leix;
    q.zjid = choice.zjid;
    q.zsdid = choice.zsdid;
    q.zsddesc = "基础知识";
    q.tmdesc = choice.text;
    q.options = choice.options;
    q.answer = choice.answer;
    return q;
}

std::vector<TaskLessonScript> ChoiceLessons() {
    std::vector<TaskLessonScript> lessons;
    for (const SampleChoice& q : kChoices) {
        lessons.push_back(LessonOf(q));
    }
    return lessons;
}

}  // namespace content
