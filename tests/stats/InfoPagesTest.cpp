// The information pages: their files, titles, pictures and navigation, the dispatcher, and the
// syllabus, question and module texts.

#include <sys/stat.h>

#include <regex>

#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "stats/InfoPages.h"
#include "tests/stats/StatsFixture.h"

namespace {

// The search goes on one character after each hit, so overlapping matches count separately: two x
// in a run of three x count twice.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The id of the navigation item drawn with its click picture.
std::string OwnItem(const std::string& html) {
    std::smatch m;
    // The pattern ends in a parenthesis and a quote, which would close a plain raw string, hence
    // the re delimiter. Only the first match is used, and a page with no marked item gives an
    // empty string.
    std::regex own(R"re(<img src="images/(\w+)_click\.png" id="(\w+)")re");
    return std::regex_search(html, m, own) ? m[2].str() : "";
}

}  // namespace

TEST_F(StatsFixture, EachEntryWritesItsPageWithItsOwnItemMarked) {
    plat::html::EventMap events;
    plat::html::ExternalTable external;
    screen.AddPageEntries(events, external);
    struct Case {
        const char* clicked;
        const char* file;
        const char* title;
        const char* own;
    };
    // The help button and btn_rjjs lead to the same page, so five clicks cover four pages. Two of
    // the file names begin with a dot.
    const Case cases[] = {
        {"btn_help", "rjjs.htm", "rjjs", "btn_rjjs"},  {"btn_rjjs", "rjjs.htm", "rjjs", "btn_rjjs"},
        {"btn_ksjs", ".ksjs.htm", "ksjs", "btn_ksjs"}, {"btn_ksdg", "ksdg.htm", "ksdg", "btn_ksdg"},
        {"btn_cjwt", ".cjwt.htm", "cjwt", "btn_cjwt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Cleared for each case so that the comparison below proves the click showed exactly one
        // page.
        host.shown.clear();
        ASSERT_TRUE(events.Dispatch({{"img", c.clicked, {}}}));
        ASSERT_EQ(std::vector<std::string>{(home / "resource" / c.file).string()}, host.shown);
        const std::string html = Page(c.file);
        EXPECT_NE(std::string::npos, html.find(std::string("<title>") + c.title + "</title>"));
        EXPECT_NE(std::string::npos,
                  html.find(std::string("images/") + c.title + "_title.png\" width=\"119\""));
        EXPECT_EQ(c.own, OwnItem(html));
        for (const char* id : {"btn_rjjs", "btn_ksjs", "btn_ksdg", "btn_cjwt", "btn_return"}) {
            // The attribute after the id is part of the search, which keeps other uses of the same
            // id out of the count.
            EXPECT_EQ(1, Count(html, std::string("id=\"") + id + "\" name=")) << id;
        }
        EXPECT_EQ(std::string(c.file) == "ksdg.htm" ? 1 : 0, Count(html, "href=\"ksdg.html\""));
        EXPECT_NE(std::string::npos, html.find("id=\"btn_help\""));  // the drop-down's entry
    }
    // Ids the dispatcher does not know, or none, do nothing.
    host.shown.clear();
    // Ids are compared with their case, so the upper-case form is unknown.
    ASSERT_EQ(0, screen.OnInfoButton({"img", "BTN_RJJS", {}}));
    ASSERT_EQ(0, screen.OnInfoButton({"img", "", {}}));
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(StatsFixture, APageLeftFromBeforeIsReplacedWhole) {
    // Far longer than the page, so writing over it without cutting the file would leave a tail of
    // x. The second ShowFaq then shows that nothing is appended either.
    const std::string stale(200000, 'x');
    ASSERT_TRUE(plat::ReplaceFile(home / "resource" / ".cjwt.htm", stale));
    screen.ShowFaq();
    const std::string first = Page(".cjwt.htm");
    EXPECT_EQ(std::string::npos, first.find("xxx"));
    screen.ShowFaq();
    EXPECT_EQ(first, Page(".cjwt.htm"));
}

TEST_F(StatsFixture, APageThatCannotBeCreatedShowsTheMessageAndNothing) {
    // A read-only resource folder; a folder where the page would go stops root as well.
    std::filesystem::create_directory(home / "resource" / "ksdg.htm");
    ::chmod((home / "resource").c_str(), 0555);
    screen.ShowSyllabus();
    ::chmod((home / "resource").c_str(), 0755);
    // The permissions are restored before the checks, so a failure here does not leave the folder
    // read-only.
    EXPECT_EQ(std::vector<std::string>{"创建文件失败！"}, Boxes());
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(StatsFixture, TheSoftwareIntroductionNamesTheTrainerByTheWindowTitle) {
    host.window.SetWindowText("Lomarin<b>办公组合模块");
    screen.ShowSoftIntro();
    const std::string html = Page("rjjs.htm");
    // The angle brackets of the window title must arrive as entities; otherwise the title would
    // act as markup in the page.
    EXPECT_NE(std::string::npos, html.find("《Lomarin&lt;b&gt;办公组合模块》"));
    EXPECT_EQ(7, Count(html, "<div class=\"sj_title\">"));
    EXPECT_NE(std::string::npos, html.find("★ 100%真题"));
}

TEST(InfoTexts, TheSyllabusOfSubjectSevenHasSevenChaptersAndOtherCodesNone) {
    const std::string t = stats::SyllabusText(7);
    // The shortest match is needed: a greedy one could run on to the last closing tag of a line
    // and join several titles.
    std::regex title("<div class=\"title_r\">(.*?)</div>");
    std::vector<std::string> titles;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), title); it != std::sregex_iterator();
         ++it) {
        titles.push_back((*it)[1]);
    }
    EXPECT_EQ(
        (std::vector<std::string>{"第1章   基本操作", "第2章   制作文档", "第3章   格式化文本",
                                  "第4章   表格", "第5章   排版", "第6章   对象", "第7章   打印"}),
        titles);
    // One block per chapter; chapter 3 without the hint label and with the single part.
    std::vector<std::string> chapters;
    std::size_t at = t.find("<div class=\"sj_title\">");
    while (at != std::string::npos) {
        const std::size_t next = t.find("<div class=\"sj_title\">", at + 1);
        // A block reaches to the next heading. The last has none after it, so it takes the rest of
        // the text.
        chapters.push_back(t.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    ASSERT_EQ(7u, chapters.size());
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        // The index is one less than the chapter number, so 2 means chapter 3. That chapter has
        // one unnumbered part in place of the numbered ones, and chapters 3, 4 and 5 lack the
        // third part.
        EXPECT_EQ(i == 2 ? 0 : 1, Count(chapters[i], "一、内容提示"));
        EXPECT_EQ(1, Count(chapters[i], "二、考试基本要求"));
        EXPECT_EQ(i == 2 ? 1 : 0, Count(chapters[i], "<p>掌握的内容"));
        EXPECT_EQ(i == 2 ? 0 : 1, Count(chapters[i], "(一)掌握的内容"));
        EXPECT_EQ(i == 2 ? 0 : 1, Count(chapters[i], "(二)熟悉的内容"));
        EXPECT_EQ(i == 2 || i == 3 || i == 4 ? 0 : 1, Count(chapters[i], "(三)了解的内容"));
    }
    for (int code : {0, 1, 12, 46, 47, 48, 51}) {
        EXPECT_EQ("", stats::SyllabusText(code)) << code;
    }
}

TEST_F(StatsFixture, ASubjectWithoutSyllabusGetsThePageWithAnEmptyBox) {
    // ShowSyllabus reads the subject code while it writes the page, so the code can be set back to
    // 7 before the file is checked.
    Globals::s_nKmCode = 12;
    screen.ShowSyllabus();
    Globals::s_nKmCode = 7;
    const std::string html = Page("ksdg.htm");
    EXPECT_NE(std::string::npos,
              html.find("<div class=\"help_scroll\">\r\n</div><!--help_scroll -->"));
    EXPECT_EQ("btn_ksdg", OwnItem(html));
}

TEST(InfoTexts, TheQuestionsComeInOrderAndTheModulesTableHoldsItsGroups) {
    const std::string faq = stats::FaqText();
    std::regex question("<strong>(\\d)、(.*?)</strong>");
    std::vector<std::string> questions;
    for (auto it = std::sregex_iterator(faq.begin(), faq.end(), question);
         it != std::sregex_iterator(); ++it) {
        // The number and the question are joined without the mark between them, so one comparison
        // checks both numbering and order.
        questions.push_back((*it)[1].str() + (*it)[2].str());
    }
    EXPECT_EQ((std::vector<std::string>{
                  "1这个学习软件适合我们当地的考试吗？", "2还有几天时间考试，来得及吗？",
                  "3您们软件和正式考试环境有区别吗？", "4输入法问题", "5键盘和鼠标操作"}),
              questions);

    const std::string intro = stats::ExamIntroText();
    // Cut at the table so that markup before it cannot add to the counts.
    const std::string table = intro.substr(intro.find("<table"));
    // Title row and headings, then one row per module: 24 modules in 13 groups.
    EXPECT_EQ(2 + 24, Count(table, "<tr"));
    EXPECT_EQ(1, Count(table, "colspan=\"4\""));
    // Seven groups span several rows and the other six have one module each, which leaves 24 - 6 =
    // 18 modules for the seven.
    EXPECT_EQ(2 * 7, Count(table, "rowspan="));  // number and remark of every group of several
    std::regex number("align=\"center\"(?: rowspan=\"\\d\")?>(\\d+)</td>");
    int groups = 0;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), number);
         it != std::sregex_iterator(); ++it) {
        // The pattern takes any centred cell that holds just digits. Numbers of three or more
        // digits are passed over; the shorter ones are group numbers and must run 1, 2, 3 and so
        // on without a break.
        if ((*it)[1].str().size() < 3) {
            EXPECT_EQ(++groups, std::stoi((*it)[1]));
        }
    }
    // The loop alone would also pass on a table that stops early, so the total is checked too.
    EXPECT_EQ(13, groups);
}
