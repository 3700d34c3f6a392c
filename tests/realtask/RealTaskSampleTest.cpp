// The real-task page of the sample installation: every button of every row names files that
// exist, every grader code belongs to its row's folder, and a task folder just opened earns no
// point yet. The real-task practice questions have their own sources, answer and samples.

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "graders/TaskFolders.h"
#include "graders/presentation/PresentationTable.h"
#include "graders/presentation/PresentationTexts.h"
#include "graders/spreadsheet/ExcelFrame.h"
#include "graders/spreadsheet/TaskData.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/SampleHome.h"
#include "tools/content/RealTaskStatements.h"
#include "tools/content/SampleCatalogue.h"

namespace fs = std::filesystem;

namespace {

// The buttons of every row of the page: the row's folder and the ids of its buttons by class.
struct PageRow {
    std::map<std::string, std::vector<std::string>> ids;  // class -> ids, in order
};

std::map<std::string, PageRow> PageRows(const fs::path& home) {
    const auto page = plat::ReadFile(home / "resource" / "zhenti.htm");
    EXPECT_TRUE(page);
    const std::string text = plat::text::from_gbk(page.value_or(""));
    const std::regex row_re("<tr class=\"task\" data-folder=\"([^\"]+)\">(.*?)</tr>");
    const std::regex button_re("class=\"(dkbt|judge|bzda|czbz)\" id=\"([^\"]+)\"");
    std::map<std::string, PageRow> rows;
    for (std::sregex_iterator row(text.begin(), text.end(), row_re), end; row != end; ++row) {
        const std::string cells = (*row)[2];
        PageRow& r = rows[(*row)[1]];
        for (std::sregex_iterator b(cells.begin(), cells.end(), button_re); b != end; ++b) {
            r.ids[(*b)[1]].push_back((*b)[2]);
        }
    }
    return rows;
}

// The opened task folder made what the standard answer holds: what it held is removed (the
// answers of the file-system tasks delete and rename), then the answer is copied in.
void AnswerWithKey(const fs::path& key, const fs::path& task) {
    for (const auto& entry : fs::directory_iterator(task)) {
        fs::remove_all(entry.path());
    }
    fs::copy(key, task, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The task folder of a code: the first part of its folder in the dispatch table.
std::string TopFolder(const graders::TaskEntry& task) {
    return std::string(task.folder.substr(0, task.folder.find('\\')));
}

bool GradedWithoutOffice(graders::Family family) {
    return family == graders::Family::Files || family == graders::Family::Internet ||
           family == graders::Family::Database;
}

// A page's text as the learner reads it: its entities resolved, its line breaks as line ends.
std::string PageText(std::string html) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"<br />", "\n"}, {"&lt;", "<"},  {"&gt;", ">"},
        {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (auto [from, to] : kEntities) {
        for (std::size_t at = html.find(from); at != std::string::npos;
             at = html.find(from, at + to.size())) {
            html.replace(at, from.size(), to);
        }
    }
    return html;
}

// The text between `open` (the first after `from`) and the next `close`; empty when absent.
std::string Between(const std::string& text, const std::string& from, const std::string& open,
                    const std::string& close) {
    std::size_t at = text.find(from);
    at = at == std::string::npos ? at : text.find(open, at);
    if (at == std::string::npos) {
        return {};
    }
    at += open.size();
    const std::size_t end = text.find(close, at);
    return end == std::string::npos ? std::string() : text.substr(at, end - at);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t cut = text.find('\n'); cut != std::string::npos;
         start = cut + 1, cut = text.find('\n', start)) {
        lines.push_back(text.substr(start, cut - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

struct GradedItem {
    int id;
    int points;
};

// The items a grader appends for a task done in full, from its own tables.
std::vector<GradedItem> GradedItems(int code) {
    std::vector<GradedItem> items;
    if (const auto* task = graders::presentation::FindPresentationTask(code)) {
        for (std::size_t k = 0; k < task->items.size(); ++k) {
            items.push_back({code * 100 + int(k) + 1, task->items[k].points});
        }
    } else if (const auto* task = graders::spreadsheet::FindExcelTask(code)) {
        for (int k = 0; k < task->items; ++k) {
            items.push_back({code * 100 + k + 1, task->points[std::size_t(k)]});
        }
    }
    return items;
}

// What each item's line must name: the texts the graders compare with, from the graders' own
// constants where they keep them in a header, and the cells, numbers, names and settings their
// tests read.
const std::map<int, std::vector<std::string>>& ItemValues() {
    namespace t = graders::presentation::texts;
    using S = std::string;
    static const std::map<int, std::vector<std::string>> values = {
        {300101, {"第1张", S(t::kCivility1), S(t::kCivility2), "楷体", "加粗", "48磅"}},
        {300102, {"第1张", "百叶窗", "水平", "整批发送"}},
        {300103,
         {"渐变", "红日西斜", "Early Sunset", "垂直", "忽略母版的背景图形", "全部应用",
          "除最后一张外"}},
        {300104, {"第2张", "j0293238", "陀螺旋"}},
        {300105, {"第4张", "剪贴画"}},
        {300106, {"第5张", "副本", S(t::kConversationLesson)}},
        {300201, {"第1张", S(t::kShowLink), "第4张幻灯片", "幻灯片 4"}},
        {300202, {"第2张", "阶梯状向左下展开", "慢速", "type.wav", "单击鼠标时"}},
        {300203, {"第2张", S(t::kFashion), "隶书", "加粗", "48磅"}},
        {300204, {"第4张", "新闻纸", "只应用于这一张", "不勾选“忽略母版的背景图形”"}},
        {300205, {"第5张", "艺术字", S(t::kGreenWord), "宋体", "36磅", "不加粗"}},
        {300301, {"Letter", "纵向"}},
        {300302, {"第2张", S(t::kFireHeading1), S(t::kFireHeading2), S(t::kFireHeading3), "40磅"}},
        {300303, {"第3张", "取消“锁定纵横比”", "高度198.375磅", "宽度283.375磅"}},
        {300304, {"渐变", "Calm Water", "角部辐射", "忽略母版的背景图形", "全部应用"}},
        {300305, {"第8张", "动作按钮", "上一张幻灯片"}},
        {300306,
         {"第10张", S(t::kTalkEnd), "华文行楷", "艺术字", S(t::kThanks), "纯文本", "隶书", "48磅",
          "在文本框之后"}},
        {300501, {"第5张", "高度292.5磅", "宽度487.5磅"}},
        {300502, {"第2张", "花束", "只应用于这一张"}},
        {300503, {"第3张", "螺旋飞入", "单击时", "向内溶解", "之前", "延迟2秒", "整批发送"}},
        {300504, {"第5张", "动作按钮", "“" + S(t::kNextButton) + "”", "下一张幻灯片"}},
        {400501, {"F2:F13", "=C2*0.6+D2*0.7+E2*0.8"}},
        {400502, {"D14", "=AVERAGE(D2:D13)"}},
        {400503, {"G2:G13", "等比", "起始值18", "公比）3"}},
        {400601, {"A1:B13", "A2:A13", "B列", "一季度奖金"}},
        {400602, {"三维簇状柱形图"}},
        {400603, {"2014年奖金发放表"}},
        {400604, {"不显示图例"}},
        {400701, {"A1:C10", "“出厂价”升序", "“市场价”升序"}},
        {400801, {"F1:H13", "A14"}},
        {400802, {"列字段为“影院”", "“卖出票数”", "求和"}},
        {400901, {"2014年奖金发放表", "A1:E1", "跨列居中"}},
        {400902, {"第3行", "23磅"}},
        {400903, {"A3:E15", "外边框", "内部水平、垂直线", "细实线"}},
        {401001, {"G2:G13", "=SUM(D2:F2)", "=D2+E2+F2"}},
        {401002, {"D14", "E14", "F14", "=SUM(D2:D13)", "=SUM(E2:E13)", "=SUM(F2:F13)"}},
        {401101, {"银行存款汇总表", "宋体", "加粗", "14磅", "A1:E1", "跨列居中"}},
        {401102, {"A3:E3", "黑体", "12磅"}},
        {401103, {"A4:E12", "宋体", "10磅"}},
        {401104, {"第3行", "20磅"}},
        {401201, {"A1:C8", "A2:A8", "星期一", "星期日", "货物一", "货物二"}},
        {401202, {"簇状柱形图"}},
        {401203, {"每周货物销售情况"}},
        {401204, {"右上角"}},
        {401301, {"A1:E12", "“计算机”升序", "“英语”升序"}},
        {401401, {"A列", "1.75", "14.25磅"}},
        {401402, {"B2:J2", "B3:J3", "合并及居中"}},
        {401403, {"C6:C10", "C11:C14", "C15:C18", "C19:C23", "C24:C25", "水平居中", "垂直居中"}},
        {401404, {"B6:B25", "蓝色", "0000FF"}},
        {401405, {"B5:J5", "红色", "FF0000"}},
        {401406, {"B5:J25", "外边框", "内部水平、垂直线", "绿色", "008000", "细实线"}},
        {401501, {"A2:A25", "“文本”格式", "7位", "0109011", "0109034"}},
        {401502, {"F2:F25", "=AVERAGE(C2:E2)", "2位小数", "0.00_"}},
        {401601, {"Sheet1", "H6:I8", "H6填“计算机”", "I6填“英 语”", "H7填>85", "I8填>85", "A21"}},
        {401602, {"Sheet2", "“平均成绩”降序", "“计算机”降序"}},
        {401701, {"D2", "2014-3-1", "不带时间", "宋体", "14磅"}},
        {401702, {"第6行", "“" + S(graders::spreadsheet::kAddedRowName4017) + "”", "61、76、63"}},
        {401703, {"A3:D3", "仿宋", "18磅", "加粗", "红色（FF0000）", "绿色（008000）"}},
        {401704, {"A3:D12", "外边框", "内部水平、垂直线", "绿色（008000）", "细实线"}},
        {401705, {"Sheet2改名为mode1", "Sheet3改名为mode2"}},
        {401801, {"A2:A21", "“文本”格式", "4位", "0301", "0320"}},
        {401802, {"H2:H21", "=E2+F2-G2"}},
        {401803, {"H2:H21", "货币", "2位小数", "￥", "第四种", "￥#,##0.00;￥-#,##0.00"}},
        {401901,
         {"Sheet1", "K10:M11", "K10、L10填“基本工资”", "M10填“性 别”", "K11填>=2000", "L11填<=2500",
          "M11填“男”", "A25"}},
        {401902, {"员工基本情况表", "A1:E16", "A28", "列字段为“部 门”", "数据项为“姓 名”", "计数"}},
    };
    return values;
}

}  // namespace

using RealTaskSampleTest = GradingFixture;

// Walks the dispatch table: every code a grader judges in a folder has a row with its judge
// button, its sources, its answer folder and its steps page; each row opens, answers and shows
// steps for its own folder. The file-system, Internet and database tasks are graded here: the
// untouched sources earn nothing, the standard answer copied over them earns every point (the
// office tasks are graded the same way with the office, in test_realtask_office).
TEST_F(RealTaskSampleTest, EveryGradedCodeHasItsRowFilesAnswerAndSteps) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const std::map<std::string, PageRow> rows = PageRows(home);
    std::set<std::string> folders;
    for (const graders::TaskEntry& task : graders::TaskTable()) {
        if (task.family == graders::Family::MessageOnly || task.folder.empty()) {
            continue;  // 6006 grades no folder: it has no row
        }
        const std::string folder = TopFolder(task);
        SCOPED_TRACE(task.code);
        folders.insert(folder);
        auto row = rows.find(folder);
        ASSERT_NE(row, rows.end()) << folder;
        const auto& judges = row->second.ids.at("judge");
        EXPECT_NE(std::find(judges.begin(), judges.end(), std::to_string(task.code)), judges.end());
        EXPECT_FALSE(fs::is_empty(home / "db" / "SRC" / folder));
        EXPECT_TRUE(fs::is_directory(home / "db" / "KEY" / folder));
        EXPECT_TRUE(graders::OperationSteps(home, folder));
        if (!GradedWithoutOffice(task.family)) {
            continue;
        }
        // Untouched: every item appended, none passed.
        const auto opened =
            graders::PrepareTaskFolder(root, home, row->second.ids.at("dkbt").front());
        ASSERT_FALSE(opened.empty());
        Globals::s_arrCheckPoint.clear();
        Grade(task.code);
        EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_FALSE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
        // The opened folder made the standard answer (what it holds removed, the answer copied
        // in): every item passed.
        AnswerWithKey(home / "db" / "KEY" / folder, opened.front());
        Globals::s_arrCheckPoint.clear();
        Grade(task.code);
        EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_TRUE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
    }
    // One row per task folder and nothing else; each row's buttons name its own folder.
    EXPECT_EQ(rows.size(), folders.size());
    for (const auto& [folder, row] : rows) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(folders.count(folder));
        for (const char* cls : {"dkbt", "bzda", "czbz"}) {
            ASSERT_EQ(row.ids.count(cls), 1u) << cls;
            ASSERT_EQ(row.ids.at(cls).size(), 1u) << cls;
            // The Internet tasks open by their folders' names in small letters (and their pages
            // with them).
            const std::string& id = row.ids.at(cls).front();
            EXPECT_EQ(id, std::string(cls) == "dkbt" && folder.starts_with("Internet_")
                              ? plat::text::ascii_lower(folder)
                              : folder)
                << cls;
        }
        EXPECT_TRUE(graders::StandardAnswer(home, folder));
    }
    Globals::s_arrCheckPoint.clear();
}

TEST_F(RealTaskSampleTest, EveryPracticeQuestionHasItsSourcesAnswerAndTwoSamplePictures) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    int questions = 0;
    const content::CatalogueWriter catalogue = content::SampleCatalogue();
    for (const std::string& line : catalogue.Lines()) {
        if (!line.starts_with("<type:tm>") || line.find("<leix:4>") == std::string::npos) {
            continue;
        }
        ++questions;
        const std::string id = line.substr(15, line.find('>', 15) - 15);
        SCOPED_TRACE(id);
        const fs::path folder = home / "db" / id;
        EXPECT_FALSE(fs::is_empty(folder / "SRC"));
        EXPECT_FALSE(fs::is_empty(folder / "KEY"));
        std::vector<std::string> samples;
        for (const auto& entry : fs::directory_iterator(folder / "SMP")) {
            samples.push_back(entry.path().filename().string());
            const auto bytes = plat::ReadFile(entry.path());
            ASSERT_TRUE(bytes);
            const plat::gfx::DecodeResult picture = plat::gfx::DecodeJpeg(*bytes);
            EXPECT_TRUE(picture.ok()) << picture.error;
        }
        std::sort(samples.begin(), samples.end());
        EXPECT_EQ(samples, (std::vector<std::string>{"样张1.jpg", "样张2.jpg"}));
    }
    EXPECT_GE(questions, 1);
}

// The answers of the practice questions made from the Internet and database tasks earn every
// point of those tasks when they stand in the tasks' folders.
TEST_F(RealTaskSampleTest, ThePracticeQuestionsAnswersEarnEveryPointOfTheirTasks) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    for (const auto& [question, code] : {std::pair{8002, 5001}, std::pair{8003, 6001}}) {
        SCOPED_TRACE(question);
        const graders::TaskEntry* task = graders::FindTask(code);
        ASSERT_NE(task, nullptr);
        const fs::path folder = root / std::string(task->folder.substr(0, task->folder.find('\\')));
        const fs::path db = home / "db" / std::to_string(question);
        fs::create_directories(folder);
        for (const char* part : {"SRC", "KEY"}) {
            fs::copy(db / part, folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        ASSERT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_TRUE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
    }
    Globals::s_arrCheckPoint.clear();
}

// The blinds task's steps page tells a LibreOffice learner which of its blinds is the task's
// horizontal one.
TEST_F(RealTaskSampleTest, TheBlindsTasksStepsNameLibreOfficesEntry) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const auto page = plat::ReadFile(home / "db" / "CZTS" / "ppt2003_01.htm");
    ASSERT_TRUE(page);
    const std::string text = plat::text::from_gbk(*page);
    EXPECT_NE(text.find("<li>LibreOffice：自定义动画选“百叶窗”，方向选“垂直”</li>"),
              std::string::npos)
        << text;
}

// The office tasks whose files carry no instructions: the real-task page and the steps page state
// every item their graders append, each line with the item's id and points as the graders' tables
// give them and every value the item's test compares with; the steps page adds the task's
// LibreOffice steps. A task folder with several tasks names each task's workbook and sheet.
TEST_F(RealTaskSampleTest, TheOfficeTasksStatementsNameEveryGradedItemWithItsValues) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const auto zhenti = plat::ReadFile(home / "resource" / "zhenti.htm");
    ASSERT_TRUE(zhenti);
    const std::string page = plat::text::from_gbk(*zhenti);
    std::vector<int> codes = {3001, 3002, 3003, 3005};
    for (int code = 4005; code <= 4019; ++code) {
        codes.push_back(code);
    }
    for (int code : codes) {
        SCOPED_TRACE(code);
        const graders::TaskEntry* task = graders::FindTask(code);
        ASSERT_NE(task, nullptr);
        const std::string folder = TopFolder(*task);
        const auto steps = plat::ReadFile(home / "db" / "CZTS" / (folder + ".htm"));
        ASSERT_TRUE(steps);
        const std::string steps_page = PageText(plat::text::from_gbk(*steps));
        const std::map<std::string, std::string> statements = {
            {"real-task page", PageText(Between(page, "data-folder=\"" + folder + "\">",
                                                "<div class=\"statement\">", "</div>"))},
            {"steps page", Between(steps_page, "<h3>", "<b>题目要求</b>\n", "</p>")},
        };
        const std::vector<GradedItem> graded = GradedItems(code);
        ASSERT_FALSE(graded.empty());
        for (const auto& [where, statement] : statements) {
            SCOPED_TRACE(where);
            ASSERT_FALSE(statement.empty());
            if (const auto* book = graders::spreadsheet::FindExcelTask(code)) {
                const std::string file(book->file.substr(1));
                EXPECT_NE(statement.find("打开" + file), std::string::npos) << statement;
                EXPECT_NE(statement.find("工作表“" + std::string(book->sheet) + "”"),
                          std::string::npos)
                    << statement;
            }
            // One line per item, none more.
            int lines = 0;
            for (const std::string& line : Lines(statement)) {
                lines += line.find("（评分项" + std::to_string(code)) != std::string::npos;
            }
            EXPECT_EQ(lines, int(graded.size())) << statement;
            for (const GradedItem& item : graded) {
                SCOPED_TRACE(item.id);
                const std::string mark = "（评分项" + std::to_string(item.id) + "，" +
                                         std::to_string(item.points) + "分）";
                std::string line;
                for (const std::string& candidate : Lines(statement)) {
                    if (candidate.find(mark) != std::string::npos) {
                        line = candidate;
                    }
                }
                ASSERT_FALSE(line.empty()) << mark << " in\n" << statement;
                const auto values = ItemValues().find(item.id);
                ASSERT_NE(values, ItemValues().end());
                for (const std::string& value : values->second) {
                    EXPECT_NE(line.find(value), std::string::npos) << value << " in " << line;
                }
            }
        }
        const content::TaskStatement* written = content::FindTaskStatement(code);
        ASSERT_NE(written, nullptr);
        EXPECT_FALSE(written->libreoffice.empty());
        for (std::string_view step : written->libreoffice) {
            EXPECT_NE(steps_page.find("LibreOffice：" + std::string(step) + "</li>"),
                      std::string::npos)
                << step;
        }
    }
}
