// The statistics page over a prepared record set: every figure is computed here from the rows and
// records the test wrote, and read back from the page the screen wrote.

#include <algorithm>
#include <regex>
#include <tuple>

#include "stats/Duration.h"
#include "stats/StudyQueries.h"
#include "tests/stats/StatsFixture.h"

namespace {

// What the page shows, read from its text.
struct StatsPage {
    std::string pie;  // "not mastered,mastered"
    std::string legend;
    std::string total;
    std::string practice;
    std::string exam;
    std::string line;
    std::string points_x;
    std::vector<std::string> scores;
    std::vector<std::string> bottom;
};

std::string Match(const std::string& text, const std::string& pattern, int group = 1) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[group].str() : "<none>";
}

StatsPage Read(const std::string& html) {
    StatsPage p;
    p.pie = Match(html, R"(var myData = new Array\(\['', (\d+)\], \['', (\d+)\]\);)") + "," +
            Match(html, R"(var myData = new Array\(\['', (\d+)\], \['', (\d+)\]\);)", 2);
    // Mastered comes first here, while the pie has it second; the two strings are the reverse of
    // each other.
    p.legend = Match(html, "已掌握 ：(\\d+)题") + "," + Match(html, "未掌握 ：(\\d+)题");
    p.total = Match(html, "总题量：(\\d+) 题");
    // Both study times carry the same label. This one is found by the question total before it,
    // the exam time by its class.
    p.practice = Match(html, "总题量：\\d+ 题 学习时长：(.*?)</div>");
    p.exam = Match(html, "class=\"ana_mnkc_time\"> 学习时长：(.*?)</div>");
    p.line = Match(html, R"(var myData2 = new Array\((.*)\);)");
    p.points_x = Match(html, R"(myChart2\.setAxisValuesNumberX\((\d+)\);)");
    // "." does not match a line break, so the score row has to stand on one line. The bottom block
    // may span several, hence [\s\S] there.
    const std::string table = Match(html, "最近两次平均分</th></tr>\\s*<tr>(.*?)</tr>");
    // A named variable, because sregex_iterator keeps a pointer to the regex and iterators into
    // the text; neither may be a temporary.
    std::regex cell(">([^<>]*)</td>");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), cell);
         it != std::sregex_iterator(); ++it) {
        p.scores.push_back((*it)[1]);
    }
    const std::string bottom = Match(html, "<div class=\"ana_bottom\"><ul>([\\s\\S]*?)</ul>");
    std::regex item("<li>(.*?)</li>");
    for (auto it = std::sregex_iterator(bottom.begin(), bottom.end(), item);
         it != std::sregex_iterator(); ++it) {
        p.bottom.push_back((*it)[1]);
    }
    return p;
}

// The duration text as the page is expected to write it, from whole seconds.
std::string Expected(long long s, const char* minute, bool seconds, const char* empty) {
    std::string t;
    // Splits into days, hours, minutes and seconds: 90061 gives 1, 1, 1 and 1.
    const long long parts[] = {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60};
    // The word for minutes differs between places on the page, so the caller passes it. A null
    // unit leaves the seconds out.
    const char* units[] = {"天", "小时", minute, seconds ? "秒" : nullptr};
    for (int i = 0; i < 4; ++i) {
        // Parts of zero are skipped, also in the middle: 3630 seconds read "1小时30秒" without
        // minutes.
        if (units[i] != nullptr && parts[i] > 0) {
            t += std::to_string(parts[i]) + units[i];
        }
    }
    return t.empty() ? empty : t;
}

// One set of fields gives both the text written to the database and the seconds expected from it,
// so the two can't drift apart.
struct When {
    int y, mo, d, h, mi, s;
    std::string Text() const { return ::Time(y, mo, d, h, mi, s); }
};
long long Seconds(const When& a, const When& b) {
    return SecondsBetween(a.y, a.mo, a.d, a.h, a.mi, a.s, b.y, b.mo, b.d, b.h, b.mi, b.s);
}

}  // namespace

TEST_F(StatsFixture, ThePageShowsEveryFigureOfThePreparedRecords) {
    // Papers of every kind: only the simulated (0) and refined (3) ones count for the scores.
    struct Paper {
        // A score of -1 marks a paper never taken. An attempt is a pair of time and score.
        int id, kind, score;
        std::vector<std::pair<int, int>> attempts;
    };
    // The kinds that don't count hold the extremes: a score of 100, one of 55 and the latest
    // times, 5000 to 7000. Counting one of them by mistake would change the highest, the lowest or
    // the last average.
    const std::vector<Paper> papers = {
        {1, 0, 80, {{1000, 60}, {3000, 80}}}, {2, 3, 90, {{2000, 90}}}, {3, 0, -1, {}},
        {4, 1, 100, {{5000, 100}}},           {5, 2, 55, {{6000, 55}}}, {6, 4, 70, {{7000, 70}}}};
    for (const Paper& p : papers) {
        AddPaper(p.id, p.kind, p.score, p.attempts);
    }
    // Visits: across midnight at a month's end, a visit still open, ids that are no operation,
    // chapter ids outside the three chapters.
    struct VisitRow {
        std::string opid;
        std::optional<int> zjid;
        When start;
        std::optional<When> end;
    };
    // The first three rows count: 75 + 600 + 3630 = 4305 seconds, shown as "1小时11分钟45秒". Each
    // later row breaks one condition: the prefix of the id, the end time, or a chapter from 1 to
    // 3.
    const std::vector<VisitRow> visits = {
        {"op2015-01-31 23:59:30", 1, {2015, 1, 31, 23, 59, 30}, When{2015, 2, 1, 0, 0, 45}},
        {"op2015-02-01 10:00:00", 1, {2015, 2, 1, 10, 0, 0}, When{2015, 2, 1, 10, 10, 0}},
        {"op2015-02-02 08:00:00", 2, {2015, 2, 2, 8, 0, 0}, When{2015, 2, 2, 9, 0, 30}},
        {"demo2015-02-02", 2, {2015, 2, 2, 10, 0, 0}, When{2015, 2, 2, 11, 0, 0}},
        {"op2015-02-03 08:00:00", 3, {2015, 2, 3, 8, 0, 0}, std::nullopt},
        {"op2015-02-03 09:00:00", 0, {2015, 2, 3, 9, 0, 0}, When{2015, 2, 3, 9, 10, 0}},
        {"op2015-02-03 10:00:00", 99, {2015, 2, 3, 10, 0, 0}, When{2015, 2, 3, 10, 10, 0}},
        {"op2015-02-03 11:00:00", std::nullopt, {2015, 2, 3, 11, 0, 0}, When{2015, 2, 3, 11, 1, 0}},
    };
    long long practice = 0;
    for (const VisitRow& v : visits) {
        Visit(v.opid, v.zjid, v.start.Text(),
              v.end ? std::optional<std::string>(v.end->Text()) : std::nullopt);
        // rfind with position 0 tests for the prefix only, so an "op" further on in the id would
        // not count.
        if (v.opid.rfind("op", 0) == 0 && v.zjid && *v.zjid >= 1 && *v.zjid <= 3 && v.end) {
            practice += Seconds(v.start, *v.end);
        }
    }
    // Exams of papers of every kind and of a paper that does not exist.
    struct ExamRow {
        int id;
        When start, end;
    };
    // The first four add up to 1200 + 600 + 307 + 60 = 2167 seconds, shown as "36分7秒".
    const std::vector<ExamRow> exams = {{1, {2015, 2, 1, 12, 0, 0}, {2015, 2, 1, 12, 20, 0}},
                                        {1, {2015, 2, 2, 23, 55, 0}, {2015, 2, 3, 0, 5, 0}},
                                        {4, {2015, 2, 2, 13, 0, 0}, {2015, 2, 2, 13, 5, 7}},
                                        {6, {2015, 2, 2, 14, 0, 0}, {2015, 2, 2, 14, 1, 0}},
                                        {42, {2015, 2, 2, 15, 0, 0}, {2015, 2, 2, 16, 0, 0}}};
    long long exam = 0;
    for (const ExamRow& e : exams) {
        Exam(e.id, e.start.Text(), e.end.Text());
        // Exam time counts for papers of every kind, unlike the scores; only paper 42, which was
        // not added, is left out.
        if (e.id != 42) {
            exam += Seconds(e.start, e.end);
        }
    }
    // Runs over several days, one still without its end.
    const std::vector<std::pair<When, std::optional<When>>> logins = {
        {{2015, 1, 30, 20, 0, 0}, When{2015, 1, 30, 22, 0, 0}},
        {{2015, 2, 1, 8, 0, 0}, std::nullopt},
        {{2015, 2, 2, 9, 0, 0}, When{2015, 2, 2, 9, 30, 20}}};
    long long run = 0;
    for (const auto& [start, end] : logins) {
        Login(start.Text(), end ? std::optional<std::string>(end->Text()) : std::nullopt);
        // A run without an end adds no time, but it still counts as a launch below. The sum is
        // 7200 + 1820 = 9020 seconds.
        run += end ? Seconds(start, *end) : 0;
    }

    ASSERT_EQ(0, screen.ShowStatistics());
    ASSERT_EQ(1u, host.shown.size());
    EXPECT_EQ(home / "resource" / ".ana.htm", std::filesystem::path(host.shown[0]));
    const StatsPage page = Read(Page(".ana.htm"));

    int mastered = 0;
    for (const auto& tm : Globals::s_arrTM) {
        // The flag is 0 or 1, so the sum is the number mastered: 3 of the fixture's 7, which makes
        // the pie "4,3" and the legend "3,4".
        mastered += tm->m_bMastered;
    }
    const int total = static_cast<int>(Globals::s_arrTM.size());
    EXPECT_EQ(std::to_string(total - mastered) + "," + std::to_string(mastered), page.pie);
    EXPECT_EQ(std::to_string(mastered) + "," + std::to_string(total - mastered), page.legend);
    EXPECT_EQ(std::to_string(total), page.total);
    EXPECT_EQ(Expected(practice, "分钟", true, "&nbsp;"), page.practice);
    EXPECT_EQ(Expected(exam, "分", true, "&nbsp;"), page.exam);

    std::string line;
    std::vector<int> values;
    std::vector<std::pair<int, int>> attempts;  // time, score
    for (const Paper& p : papers) {
        if (p.kind != 0 && p.kind != 3) {
            continue;
        }
        attempts.insert(attempts.end(), p.attempts.begin(), p.attempts.end());
        if (p.score < 0) {
            continue;  // never taken: neither drawn nor counted
        }
        // Builds " [1,80],[2,90]": the page has a space before the first point and commas without
        // spaces between points.
        line += (line.empty() ? " [" : ",[") + std::to_string(p.id) + "," +
                std::to_string(p.score) + "]";
        values.push_back(p.score);
    }
    // Sorting through reverse iterators puts the latest attempt first: (3000, 80), (2000, 90),
    // (1000, 60).
    std::sort(attempts.rbegin(), attempts.rend());
    EXPECT_EQ(line, page.line);
    EXPECT_EQ(std::to_string(values.size()), page.points_x);
    // Relies on exactly two counted papers with a score, 1 and 2; another one added above needs a
    // new formula.
    const double average = static_cast<double>(values[0] + values[1]) / 2;
    char avg[16];
    std::snprintf(avg, sizeof avg, "%.1f", average);
    char last[16];
    // The two latest attempts come from different papers: (80 + 90) / 2 = 85.0.
    std::snprintf(last, sizeof last, "%.1f", (attempts[0].second + attempts[1].second) / 2.0);
    // The cells stand in the order highest, lowest, average of the papers, average of the last two
    // attempts.
    EXPECT_EQ((std::vector<std::string>{
                  std::to_string(*std::max_element(values.begin(), values.end())),
                  std::to_string(*std::min_element(values.begin(), values.end())), avg, last}),
              page.scores);
    // 80, 90 and a paper never taken, which is no score of 0: the lowest is 80, the average 85.
    EXPECT_EQ("80", page.scores[1]);
    EXPECT_EQ("85.0", page.scores[2]);

    // Counts full 24-hour periods between the first and the last start, plus one. From January 30,
    // 20:00 to February 2, 09:00 there are 2 full days, so the span is 3 although four dates are
    // touched.
    const long long span = Seconds(logins.front().first, logins.back().first) / 86400 + 1;
    // Seconds are dropped from the run time, so 9020 seconds read "2小时30分".
    EXPECT_EQ((std::vector<std::string>{"首次学习：2015-01-30", "最近学习：2015-02-02",
                                        "时间跨度：" + std::to_string(span) + "天",
                                        "程序启动：累计" + std::to_string(logins.size()) + "次",
                                        "总学习时长：" + Expected(run, "分", false, "不足1分")}),
              page.bottom);
    EXPECT_TRUE(Boxes().empty());
    // The refreshed times stay in the records.
    EXPECT_GT(km().m_arrZhangjie[0]->m_spanPractice.GetTotalSeconds(), 0);
    EXPECT_GT(km().m_arrTest[0]->m_spanTest.GetTotalSeconds(), 0);
}

TEST_F(StatsFixture, WithoutTheDatabaseTheClickLeavesThePageAlone) {
    // The fixture's connection is removed before the click, so the screen must give up with 1
    // before it writes or shows a page.
    Globals::s_pConnection.reset();
    EXPECT_EQ(1, screen.ShowStatistics());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".ana.htm"));
}

TEST_F(StatsFixture, EmptyTablesShowNoTimesAndTheNotYetStudiedLine) {
    // The fixture marks three questions as mastered; clearing them makes all 7 count as not
    // mastered.
    for (auto& tm : Globals::s_arrTM) {
        tm->m_bMastered = 0;
    }
    ASSERT_EQ(0, screen.ShowStatistics());
    const StatsPage page = Read(Page(".ana.htm"));
    EXPECT_EQ("7,0", page.pie);  // nothing mastered
    EXPECT_EQ("0,7", page.legend);
    EXPECT_EQ("&nbsp;", page.practice);
    EXPECT_EQ("&nbsp;", page.exam);
    // No counted paper: no point, and the table says that there is no score yet.
    EXPECT_EQ("", page.line);
    EXPECT_EQ("0", page.points_x);
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-", "-"}), page.scores);
    // Without any run, a single line replaces the usual five.
    EXPECT_EQ(std::vector<std::string>{"您还未学习，总学习时长：0"}, page.bottom);
}

TEST_F(StatsFixture, TheLatestTwoAttemptsAverageTheAttemptsThereAre) {
    struct Case {
        std::vector<std::pair<int, int>> first, second;
        const char* expected;
    };
    // In the third row the second paper's attempt at 150 lies between the first paper's two, so
    // (80 + 100) / 2 = 90.0. In the last, 60 and 40 share the time 100 and the one met first
    // stays: (80 + 60) / 2 = 70.0, where 40 would give 60.0.
    const Case cases[] = {
        {{{100, 70}}, {}, "70.0"},             // one attempt in all: no second one of 0
        {{{100, 60}, {200, 80}}, {}, "70.0"},  // in time order
        {{{200, 80}, {100, 60}}, {{150, 100}}, "90.0"},
        {{{200, 80}, {100, 60}}, {{100, 40}}, "70.0"},  // an equal time is not later
    };
    for (const Case& c : cases) {
        // Papers add up within a test, so those of the row before have to go.
        km().m_arrTest.clear();
        AddPaper(1, 0, 50, c.first);
        AddPaper(2, 3, 50, c.second);
        ASSERT_EQ(0, screen.ShowStatistics());
        // Index 3 is the cell for the last two attempts; at() throws if the row was not found,
        // instead of reading past the end.
        EXPECT_EQ(c.expected, Read(Page(".ana.htm")).scores.at(3));
    }
}

TEST_F(StatsFixture, PapersNeverTakenAreNoScoreOfZero) {
    AddPaper(1, 0, 25, {{100, 25}});
    // Taken as a score, this -1 would become the lowest value and pull the average down.
    AddPaper(2, 0, -1);
    ASSERT_EQ(0, screen.ShowStatistics());
    const StatsPage page = Read(Page(".ana.htm"));
    EXPECT_EQ(" [1,25]", page.line);
    EXPECT_EQ("1", page.points_x);
    // Every cell agrees with the one attempt made.
    EXPECT_EQ((std::vector<std::string>{"25", "25", "25.0", "25.0"}), page.scores);
}

TEST_F(StatsFixture, TheRunInProgressCountsInTheRunSummary) {
    // tb_op_login gets a run's row when the program ends: during the first run it is empty.
    const stats::ErrorReport error = [](const std::string& message) { ADD_FAILURE() << message; };
    // The start of the run and the present moment, handed in because the table has no row for this
    // run yet.
    const stats::RunInProgress now{Time(2015, 3, 1, 8, 0, 0), Time(2015, 3, 1, 9, 30, 0)};
    stats::StudyDays days = stats::ReadStudyDays(Globals::s_pConnection.get(), error, now);
    EXPECT_EQ("2015-03-01", days.first);
    EXPECT_EQ("2015-03-01", days.last);
    // 90 minutes hold no full day, and the added one makes the span 1.
    EXPECT_EQ("1", days.span);
    stats::RunTotals runs = stats::ReadRunTotals(Globals::s_pConnection.get(), error, now);
    EXPECT_EQ("1", runs.launches);
    EXPECT_EQ("1小时30分", runs.run_time);

    // With earlier runs, it is one more.
    Login(Time(2015, 2, 27, 8, 0, 0), Time(2015, 2, 27, 9, 0, 0));
    days = stats::ReadStudyDays(Globals::s_pConnection.get(), error, now);
    EXPECT_EQ("2015-02-27", days.first);
    EXPECT_EQ("2015-03-01", days.last);
    // February 27 to March 1, both at 08:00, is 48 hours in 2015: 2 full days plus one.
    EXPECT_EQ("3", days.span);
    runs = stats::ReadRunTotals(Globals::s_pConnection.get(), error, now);
    EXPECT_EQ("2", runs.launches);
    // One hour from the stored run and 90 minutes from the one in progress.
    EXPECT_EQ("2小时30分", runs.run_time);
}

TEST_F(StatsFixture, TheBottomBlockCountsWholeDaysAndDropsSeconds) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> runs;
        std::string span, run_time;
    };
    // The span runs from the first start to the last start, so the single run of the third row
    // spans 1 day although it lasts over two. In the fourth, the starts are exactly 48 hours
    // apart, which gives 3. The runs of the first row add up to 50 seconds.
    const Case cases[] = {
        // All on one day; 20:00 to 08:00 the next morning is one day as well.
        {{{Time(2015, 3, 1, 8, 0, 0), Time(2015, 3, 1, 8, 0, 40)},
          {Time(2015, 3, 1, 18, 0, 0), Time(2015, 3, 1, 18, 0, 10)}},
         "1",
         "不足1分"},  // under a minute: said so, never an empty figure
        {{{Time(2015, 3, 1, 20, 0, 0), Time(2015, 3, 1, 21, 0, 30)},
          {Time(2015, 3, 2, 8, 0, 0), Time(2015, 3, 2, 8, 0, 0)}},
         "1",
         "1小时"},
        {{{Time(2015, 2, 27, 8, 0, 0), Time(2015, 3, 1, 8, 5, 0)}}, "1", "2天5分"},
        {{{Time(2015, 2, 27, 8, 0, 0), Time(2015, 2, 27, 9, 0, 0)},
          {Time(2015, 3, 1, 8, 0, 0), Time(2015, 3, 1, 8, 0, 0)}},
         "3",
         "1小时"},
    };
    for (const Case& c : cases) {
        // The database lives for the whole test; rows left from the case before would add to the
        // span and the time.
        Sql("delete from tb_op_login");
        for (const auto& [start, end] : c.runs) {
            Login(start, end);
        }
        ASSERT_EQ(0, screen.ShowStatistics());
        const StatsPage page = Read(Page(".ana.htm"));
        // Stops the test here if the page shows the single line for no study, since the lines
        // below index into the list.
        ASSERT_EQ(5u, page.bottom.size());
        EXPECT_EQ("时间跨度：" + c.span + "天", page.bottom[2]);
        EXPECT_EQ("总学习时长：" + c.run_time, page.bottom[4]);
    }
}

TEST_F(StatsFixture, ExerciseAndExamTimesNameTheirMinutesDifferently) {
    struct Case {
        When start, end;
        const char* practice;
        const char* exam;
    };
    // The second row crosses a month's end: January 30, 23:00 to February 1, 23:05 is 2 days and 5
    // minutes, with the hours left out as zero. An equal start and end shows as if there were no
    // time.
    const Case cases[] = {
        {{2015, 1, 1, 10, 0, 0}, {2015, 1, 1, 11, 0, 30}, "1小时30秒", "1小时30秒"},
        {{2015, 1, 30, 23, 0, 0}, {2015, 2, 1, 23, 5, 0}, "2天5分钟", "2天5分"},
        {{2015, 1, 1, 10, 0, 0}, {2015, 1, 1, 10, 0, 0}, "&nbsp;", "&nbsp;"},
    };
    // Exams count only for a paper that exists, so without this one the exam time would stay
    // empty.
    AddPaper(1, 0, 85);
    for (const Case& c : cases) {
        Sql("delete from tb_op_tm");
        Sql("delete from tb_op_test");
        // The prefix "op" and a chapter that exists are what make the visit count.
        Visit("op1", 2, c.start.Text(), c.end.Text());
        Exam(1, c.start.Text(), c.end.Text());
        ASSERT_EQ(0, screen.ShowStatistics());
        const StatsPage page = Read(Page(".ana.htm"));
        EXPECT_EQ(c.practice, page.practice);
        EXPECT_EQ(c.exam, page.exam);
        EXPECT_EQ(" [1,85]", page.line);  // drawn at its score on the 0 to 100 axis
    }
}

TEST_F(StatsFixture, ADatabaseErrorIsShownAndThePageWrittenWithWhatThereIs) {
    AddPaper(1, 0, 85);
    Exam(1, Time(2015, 1, 1, 10, 0, 0), Time(2015, 1, 1, 10, 3, 0));
    Login(Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 11, 0, 0));
    // Only the exercise times depend on this table for their figure; the exam and login rows above
    // must still reach the page.
    Sql("drop table tb_op_tm");
    ASSERT_EQ(0, screen.ShowStatistics());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].find("tb_op_tm"));
    const StatsPage page = Read(Page(".ana.htm"));
    EXPECT_EQ("&nbsp;", page.practice);
    EXPECT_EQ("3分", page.exam);
    EXPECT_EQ("首次学习：2015-01-01", page.bottom.at(0));

    Sql("drop table tb_op_login");
    ASSERT_EQ(0, screen.ShowStatistics());
    // The boxes add up over both clicks: one from the first, then two more, as both tables are now
    // missing.
    EXPECT_EQ(3u, Boxes().size());
    // Runs that can't be read look the same as no runs at all.
    EXPECT_EQ(std::vector<std::string>{"您还未学习，总学习时长：0"}, Read(Page(".ana.htm")).bottom);
}

TEST(StatsDuration, RoundsToTheSecondBeforeSplitting) {
    EXPECT_EQ("&nbsp;", stats::DurationText(CDateTimeSpan::FromSeconds(0), stats::kExamUnits));
    EXPECT_EQ("&nbsp;", stats::DurationText(CDateTimeSpan(0.4 / 86400), stats::kExamUnits));
    // CDateTimeSpan takes days, hence the division by 86400. Half a second rounds up to 1, while
    // 0.4 above rounds to nothing.
    EXPECT_EQ("1秒", stats::DurationText(CDateTimeSpan(0.5 / 86400), stats::kExamUnits));
    // 59.6 rounds to 60 seconds first and is then split, which gives one minute and not "60秒".
    EXPECT_EQ("1分", stats::DurationText(CDateTimeSpan(59.6 / 86400), stats::kExamUnits));
    // A negative time is treated like one too short to show, with the text that the run units use
    // for it.
    EXPECT_EQ("不足1分", stats::DurationText(CDateTimeSpan::FromSeconds(-90), stats::kRunUnits));
}
