#pragma once
// The frame every word-processor grader runs: the task folder, the first item, the answer file,
// the document opened through the office facade, the table test, the items in order, and one
// error path for every failure of the facade. A grader is a row of the frame's table and a list
// of item checks over facade values.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/DocumentSource.h"
#include "platform/office/Word.h"

class CCheckPoint;

namespace graders::word {

namespace Word = plat::office::Word;

// Where the table test stands.
enum class TableTest {
    None,         // no table demanded
    BeforeItems,  // right after the document is opened, before item 1's checks
    AfterItem1,   // after item 1's own checks (2017's title): no table overrides its result
};

// The documents one grading opened; each is closed (released) when the scope ends, on every
// path out of the grader.
class DocumentScope {
public:
    explicit DocumentScope(plat::office::DocumentSource& source) : m_source(source) {}
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;
    ~DocumentScope() { CloseAll(); }
    // Opens read-only; throws plat::office::Error when the file cannot be read.
    Word::Document& Open(const std::filesystem::path& file);
    void CloseAll() { m_open.clear(); }
    std::size_t open_count() const { return m_open.size(); }

private:
    plat::office::DocumentSource& m_source;
    std::vector<std::unique_ptr<Word::Document>> m_open;
};

// What the item checks of one grading read.
struct WordContext {
    Word::Document& doc;
    std::optional<Word::Table> table;  // the first table, for the table graders
    std::filesystem::path folder;
    DocumentScope& scope;
    bool numberCellsYellow = true;  // 2013: item 4's sweep records it for item 5

    // Paragraph n of the document (throws past the last one).
    Word::Range P(int n) const { return doc.Paragraphs().Item(n).Range(); }
    // From paragraph `first` to the last paragraph (`last` = 0) or to paragraph `last`.
    Word::Range Stretch(int first, int last = 0) const;
    // Cell k of the first table's range, in document order.
    Word::Cell C(int k) const { return table->Range().Cells().Item(k); }
    int CellCount() const { return table->Range().Cells().Count(); }
    // Opens a further document of the task folder; nothing, with `item` failed and its text
    // saying why, when the file is missing or may not be read (RefuseAnswerFile).
    Word::Document* OpenOther(std::string_view name, CCheckPoint& item);
};

using ItemCheck = std::function<void(WordContext&, CCheckPoint&)>;

struct WordItem {
    int points;
    ItemCheck check;
};

// One row of the frame's table and the grader's items (item 1 first).
struct WordTask {
    int code;
    std::string_view folder;  // under the exam root, as the dispatch table has it
    std::string_view answer;  // the answer file inside the folder
    TableTest table;
    std::vector<WordItem> items;
};

// Every grader of 2001 to 2020, in code order.
const std::vector<WordTask>& WordTasks();
const WordTask* FindWordTask(int code);

// Grades one task with the documents of `source`; always answers 0.
int RunWordTask(const std::string& root, int code, plat::office::DocumentSource& source);

inline constexpr std::string_view kNoAnswer = "未检测到答案文件";
inline constexpr std::string_view kNoTable = "结果文件中未找到表格";
inline constexpr std::string_view kNoErrorText = "无法获取错误信息。";

// The item tables of the four kinds of task.
std::vector<WordTask> TableTasks();
std::vector<WordTask> LayoutTasks();
std::vector<WordTask> EditingTasks();
std::vector<WordTask> TypingTasks();

// Sets the item's verdict: its pass text, or the failure text (which may be empty).
void Verdict(CCheckPoint& item, bool passed, std::string_view pass, std::string_view fail);

}  // namespace graders::word
