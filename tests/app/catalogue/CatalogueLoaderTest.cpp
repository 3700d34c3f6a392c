/*
 * Feeds catalogues to the loader and checks which subjects, chapters, questions, papers and videos
 * come out of them. Well-formed lines come from the writer's methods and odd ones from Raw; Load
 * then enciphers and reads the lot, and the checks look at the lists in Globals. These lists are
 * static, so tests that load in a loop free the catalogue before each round. The damage tests
 * overwrite db/main.dll with cut or altered bytes and also check the messages that the fixture
 * collects.
 */
#include <gtest/gtest.h>

#include "app/CatalogueLoader.h"
#include "app/DataCipher.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/TmposWriter.h"

namespace fs = std::filesystem;
using content::CatalogueWriter;
using content::ObjectiveLine;
using content::QuestionLine;

namespace {

// One subject (7) with chapters 1 and 2 and a knowledge point in each.
CatalogueWriter Skeleton() {
    CatalogueWriter w;
    // The blanks around the name are there on purpose: the loader has to trim them, which a test
    // below checks.
    w.Subject(7, " OrvixOffice办公组合 ", 3)
        .Chapter(7, 1, "文档操作")
        .Point(7, 1, 1, 2, "新建文档")
        .Chapter(7, 2, "表格")
        .Point(7, 2, 1, 1, "插入表格");
    return w;
}

// Knowledge point 1 exists in both chapters of Skeleton, so the default gives a linked question
// and another number an unlinked one.
QuestionLine Op(int tmid, int zjid, int zsdid = 1) {
    QuestionLine q;
    q.tmid = tmid;
    q.zjid = zjid;
    q.zsdid = zsdid;
    q.tmdesc = "题目" + std::to_string(tmid);
    return q;
}

ObjectiveLine Obj(int tmid, int zjid) {
    ObjectiveLine q;
    q.tmid = tmid;
    q.zjid = zjid;
    q.tmdesc = "选择题";
    q.options = "甲&nbsp;乙";
    q.answer = "1";
    return q;
}

}  // namespace

TEST_F(CatalogueFixture, SubjectLinesByKindAndTagPlace) {
    struct Case {
        const char* line;
        std::size_t subjects;
        int id;
    };
    const Case cases[] = {
        {"<type:km><id:5><name:a>", 1, 5},
        {"<type:KM><id:6>", 1, 6},          // the kind is compared in lower case
        {"<type: km><id:7>", 0, 0},         // but not trimmed
        {"<id:8><type:km><name:b>", 1, 0},  // the id counts only after the kind
        {"<id:9><name:c>", 0, 0},           // no kind
        {"<type:km>", 1, 0},                // nothing required
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Globals::FreeCatalogue();
        Load(CatalogueWriter().Raw(c.line));
        ASSERT_EQ(Globals::s_arrKM.size(), c.subjects);
        if (c.subjects) {
            // A line without a usable id still makes a subject, with id 0, and that subject
            // becomes the current one.
            EXPECT_EQ(Globals::s_arrKM[0]->m_nID, c.id);
            EXPECT_EQ(Globals::s_pCurKM, Globals::s_arrKM[0].get());
        }
    }
}

TEST_F(CatalogueFixture, FirstSubjectStaysCurrentAndChaptersLinkToTheirSubject) {
    CatalogueWriter w = Skeleton();
    // Chapter 99/1 has no subject, the raw chapter has no id and the last point names a chapter
    // that does not exist. The stray chapters turn up in neither subject, and chapter 1 keeps its
    // single point.
    w.Subject(8, "other").Chapter(8, 1, "x").Chapter(99, 1, "no subject");
    w.Raw("<type:zj><kmid:7><name:no id>").Point(7, 3, 1, 0, "no chapter");
    Load(w);
    ASSERT_EQ(Globals::s_arrKM.size(), 2u);
    CKM* km = Globals::s_arrKM[0].get();
    // The second subject line does not take over: the current subject is the first one read.
    EXPECT_EQ(Globals::s_pCurKM, km);
    EXPECT_EQ(km->m_strName, "OrvixOffice办公组合");
    EXPECT_EQ(km->m_nVersion, 3);
    ASSERT_EQ(km->m_arrZhangjie.size(), 2u);
    EXPECT_EQ(km->m_arrZhangjie[1]->m_strName, "表格");
    EXPECT_EQ(km->m_arrZhangjie[1]->m_pKM, km);
    ASSERT_EQ(km->m_arrZhangjie[0]->m_arrZSD.size(), 1u);
    EXPECT_EQ(km->m_arrZhangjie[0]->m_arrZSD[0]->m_nRequire, 2);
    EXPECT_EQ(km->m_arrZhangjie[0]->m_arrZSD[0]->m_pZhangjie, km->m_arrZhangjie[0].get());
    EXPECT_EQ(Globals::s_arrKM[1]->m_arrZhangjie.size(), 1u);
}

TEST_F(CatalogueFixture, QuestionsAreNumberedByChapterAndCountedInFileOrder) {
    CatalogueWriter w = Skeleton();
    QuestionLine disabled = Op(1002, 1);
    disabled.enabled = 0;
    QuestionLine no_leix = Op(1003, 1);
    // Unlike jifen or zsddesc, leix may be missing from a tm line; the question loads all the
    // same.
    no_leix.write_leix = false;
    no_leix.leix = 2;
    w.Question(Op(1001, 1)).Question(disabled).Question(no_leix).Question(Op(1004, 2));
    w.Question(Op(1005, 1, 42));  // no such knowledge point
    w.Objective(Obj(2001, 1)).Objective(Obj(2002, 1)).Objective(Obj(2003, 2));
    w.Objective(Obj(2004, 1));
    Load(w);

    struct Expect {
        int id;
        int seq;
        const char* number;
        int type;
        bool linked;
    };
    // Sequence numbers count the question lines, so disabled 1002 uses up 2 and 1003 gets 3. The
    // other number restarts at 1 when the chapter differs from that of the question before, and it
    // ignores the kind: 1005 is 1-1, so objective 2001 goes on with 1.2 and 2002 with 1.3; 2003
    // opens chapter 2 as 2.1, and 2004, back in chapter 1, is 1.1 again. Disabled 1002 takes no
    // such number, so 1003 follows 1001 as 1-2.
    const Expect expected[] = {
        {1001, 1, "1-1", 0, true},  {1003, 3, "1-2", 0, true}, {1004, 4, "2-1", 0, true},
        {1005, 5, "1-1", 0, false}, {2001, 6, "1.2", 1, true}, {2002, 7, "1.3", 1, true},
        {2003, 8, "2.1", 1, true},  {2004, 9, "1.1", 1, true},
    };
    ASSERT_EQ(Globals::s_arrTM.size(), std::size(expected));
    // A disabled question is not kept at all, not even as a hidden entry.
    EXPECT_EQ(Question(1002), nullptr);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        SCOPED_TRACE(e.id);
        CTM* tm = Globals::s_arrTM[i].get();
        EXPECT_EQ(tm->m_nID, e.id);
        EXPECT_EQ(tm->m_nSeq, e.seq);
        EXPECT_EQ(tm->m_strNumber, e.number);
        EXPECT_EQ(tm->m_nType, e.type);
        EXPECT_EQ(tm->m_pKM, Globals::s_pCurKM);
        EXPECT_EQ(tm->m_pZSD != nullptr, e.linked);
        // The link goes both ways, so the knowledge point's own list must hold the question too.
        // An unknown point costs the question its link but not its place in the catalogue.
        if (e.linked) {
            auto& list = tm->m_pZSD->m_arrTM;
            EXPECT_NE(std::find(list.begin(), list.end(), tm), list.end());
        }
    }
}

TEST_F(CatalogueFixture, RequirementTextsFollowTheirClosingRules) {
    CatalogueWriter w = Skeleton();
    QuestionLine tail = Op(1001, 1);
    // The description has a > and a tag of its own, so neither the first > nor a < may end it.
    tail.tmdesc = "把 a>b 改为 <b:粗体>";
    w.Question(tail);
    ObjectiveLine obj = Obj(2001, 1);
    // In an objective line the text ends at /tmdesc and its >, so a bare > before that belongs to
    // the text.
    obj.tmdesc = "哪一项 > 正确";
    obj.options = "A&nbsp;B&nbsp;C";
    obj.answer = "13";
    obj.fscore = 4;
    obj.pscore = 2;
    w.Objective(obj);
    // Here the description lacks its closing /tmdesc. The question stays, with an empty text, and
    // the tags behind it do not spoil the load.
    w.Raw(
        "<type:wzt><tmid:2002><kmid:7><zjid:1><zsdid:1><diff:0><disabled:1><jifen:1>"
        "<zsddesc:x><tmdesc:no closing><leix:1><opt:a/opt><ans:1/ans><fscore:1><pscore:0>");
    Load(w);
    EXPECT_EQ(Question(1001)->m_strDesc, "把 a>b 改为 <b:粗体>");
    CTM* o = Question(2001);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_strDesc, "哪一项 > 正确");
    EXPECT_EQ(o->m_strOptions, "A&nbsp;B&nbsp;C");
    EXPECT_EQ(o->m_strAnswerKey, "13");
    EXPECT_EQ(o->m_nFullScore, 4);
    EXPECT_EQ(o->m_nPartScore, 2);
    ASSERT_NE(Question(2002), nullptr);
    EXPECT_EQ(Question(2002)->m_strDesc, "");
}

TEST_F(CatalogueFixture, LinesMissingARequiredTagAreDropped) {
    CatalogueWriter w = Skeleton();
    // The text in this line and the next two names the tag that is left out.
    w.Raw("<type:zsd><kmid:7><zjid:1><id:2><desc:no require>");
    w.Raw(
        "<type:tm><tmid:1001><kmid:7><zjid:1><zsdid:1><diff:0><disabled:1><zsddesc:x>"
        "<tmdesc:no jifen>");
    w.Raw(
        "<type:tm><tmid:1002><kmid:7><zjid:1><zsdid:1><diff:0><disabled:1><jifen:1>"
        "<tmdesc:no zsddesc>");
    // This one is complete up to fscore and lacks just pscore, the last tag of an objective line.
    w.Raw(
        "<type:wzt><tmid:2001><kmid:7><zjid:1><zsdid:1><diff:0><disabled:1><jifen:1>"
        "<zsddesc:x><tmdesc:t/tmdesc><leix:1><opt:a/opt><ans:1/ans><fscore:1>");
    w.Question(Op(1003, 1));
    // Both paper lines are incomplete as well, and neither may leave an empty paper behind.
    w.Raw("<type:test><kmid:7><testid:1><tmindex:1>");
    w.Raw("<type:testzt><kmid:7><testid:2><tms:1001>");
    Load(w);
    EXPECT_EQ(Globals::s_pCurKM->m_arrZhangjie[0]->m_arrZSD.size(), 1u);
    ASSERT_EQ(Globals::s_arrTM.size(), 1u);
    EXPECT_EQ(Globals::s_arrTM[0]->m_nID, 1003);
    EXPECT_EQ(Globals::s_arrTM[0]->m_nSeq, 4);  // the three dropped lines still count
    EXPECT_TRUE(Globals::s_pCurKM->m_arrTest.empty());
}

TEST_F(CatalogueFixture, RealTaskTextsNameTheExamFolderAndTheirOwnId) {
    // The folder has to be set before loading, because the loader writes it into the description;
    // a later change would not reach questions already loaded.
    ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", "/srv/Exam"));
    CatalogueWriter w = Skeleton();
    QuestionLine task = Op(1201, 1);
    // This kind gets its placeholders filled in: $home becomes the exam folder and $tmid the
    // question's own id. The second question keeps the default kind, so its $home stays as
    // written. Backslashes are left alone.
    task.leix = 4;
    task.tmdesc = "打开$home\\$tmid\\a.doc，保存到$home";
    QuestionLine op = Op(1202, 1);
    op.tmdesc = "$home 不变";
    w.Question(task).Question(op);
    Load(w);
    EXPECT_EQ(Question(1201)->m_strDesc, "打开/srv/Exam\\1201\\a.doc，保存到/srv/Exam");
    EXPECT_EQ(Question(1202)->m_strDesc, "$home 不变");
}

TEST_F(CatalogueFixture, RealTaskPapersGetPointsFromTheirGraderCodes) {
    struct Case {
        const char* tms;
        std::vector<int> codes;
        std::vector<int> points;
        int total;
    };
    // An empty place between commas still takes a slot, with code 0 and no points: 4001,,4002
    // gives 7 + 0 + 5 = 12. A comma at the end adds no slot, and a blank before a code is skipped.
    // The unknown code 9999 keeps its slot but brings 0 points, so the last line adds up to 15 + 8
    // + 6 + 0 = 29.
    const Case cases[] = {
        {"2001,2002,2003", {2001, 2002, 2003}, {15, 12, 8}, 35},
        {"5001", {5001}, {5}, 5},
        {"4001,,4002", {4001, 0, 4002}, {7, 0, 5}, 12},
        {"1007, 2020,", {1007, 2020}, {15, 5}, 20},
        {"3005,4019,6006,9999", {3005, 4019, 6006, 9999}, {15, 8, 6, 0}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tms);
        Globals::FreeCatalogue();
        Load(Skeleton().RealTaskPaper(7, 30, "task.doc", c.tms));
        ASSERT_EQ(Globals::s_pCurKM->m_arrTest.size(), 1u);
        const CTest& test = *Globals::s_pCurKM->m_arrTest[0];
        EXPECT_EQ(test.m_nKind, TESTKIND_REALTASK);
        // The numeral is the paper's place in the subject and not its id: paper 30 is the first
        // one here.
        EXPECT_EQ(test.m_szName, "试卷一(全真)");
        EXPECT_EQ(test.m_strTaskFile, "task.doc");
        EXPECT_EQ(test.m_nTotalPoints, c.total);
        ASSERT_EQ(test.m_arrTestTM.size(), c.codes.size());
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_EQ(test.m_arrTestTM[i]->m_nTMID, c.codes[i]);
            EXPECT_EQ(test.m_arrTestTM[i]->m_nPoints, c.points[i]);
            EXPECT_EQ(test.m_arrTestTM[i]->m_nIndex, static_cast<int>(i) + 1);
            // No questions are loaded in this test, so the slots have nothing to point to. Code
            // that walks a paper has to expect null.
            EXPECT_EQ(test.m_arrTestTM[i]->m_pTM, nullptr);
        }
    }
}

TEST_F(CatalogueFixture, SlotLinesMakeAndJoinPapers) {
    CatalogueWriter w = Skeleton();
    w.Question(Op(1001, 1)).Question(Op(1002, 1));
    // A second question with the same id in another chapter shows which of the two a slot picks
    // up.
    QuestionLine again = Op(1001, 2);
    again.tmdesc = "later";
    w.Question(again);
    w.Slot(7, 1, 1, 1001);        // makes simulated paper 1
    w.Slot(7, 1, 2, 1002, true);  // test_v of the same id joins it
    w.Slot(7, 2, 1, 1002, true);  // makes refined paper 2
    w.RealTaskPaper(7, 3, "t.doc", "1001");
    w.Slot(7, 3, 2, 1002);   // joins the real-task paper
    w.Slot(7, 4, 1, 4242);   // unknown question
    w.Slot(99, 5, 1, 1001);  // unknown subject: dropped
    Load(w);
    auto& tests = Globals::s_pCurKM->m_arrTest;
    ASSERT_EQ(tests.size(), 4u);
    EXPECT_EQ(tests[0]->m_szName, "试卷一(模拟)");
    // The line that makes a paper settles its kind; the test_v line that joined it has not turned
    // it into a refined one.
    EXPECT_EQ(tests[0]->m_nKind, TESTKIND_SIMULATED);
    ASSERT_EQ(tests[0]->m_arrTestTM.size(), 2u);
    EXPECT_EQ(tests[0]->m_arrTestTM[0]->m_pTM->m_strDesc, "later");  // the later of two 1001s
    EXPECT_EQ(tests[0]->m_arrTestTM[1]->m_nIndex, 2);
    EXPECT_EQ(tests[1]->m_szName, "试卷二(精炼)");
    EXPECT_EQ(tests[1]->m_nKind, TESTKIND_REFINED);
    EXPECT_EQ(tests[2]->m_szName, "试卷三(全真)");
    ASSERT_EQ(tests[2]->m_arrTestTM.size(), 2u);
    EXPECT_EQ(tests[2]->m_arrTestTM[1]->m_nTMID, 1002);
    // The 15 comes from code 1001 in the paper's own line; 1002 joined through a slot line.
    EXPECT_EQ(tests[2]->m_nTotalPoints, 15);  // slot lines bring no points
    EXPECT_EQ(tests[3]->m_szName, "试卷四(模拟)");
    // An unknown question does not drop the slot, it leaves the pointer null.
    EXPECT_EQ(tests[3]->m_arrTestTM[0]->m_pTM, nullptr);
}

TEST_F(CatalogueFixture, PapersBeyondTheTwentiethGetDecimalNumerals) {
    CatalogueWriter w = Skeleton();
    for (int id = 1; id <= 22; ++id) {
        // Even ids become refined papers, so both suffixes are seen on each side of the change
        // from 二十 to 21.
        w.Slot(7, id, 1, 1001, id % 2 == 0);
    }
    Load(w);
    auto& tests = Globals::s_pCurKM->m_arrTest;
    ASSERT_EQ(tests.size(), 22u);
    EXPECT_EQ(tests[9]->m_szName, "试卷十(精炼)");
    EXPECT_EQ(tests[10]->m_szName, "试卷十一(模拟)");
    EXPECT_EQ(tests[19]->m_szName, "试卷二十(精炼)");
    EXPECT_EQ(tests[20]->m_szName, "试卷21(模拟)");
    EXPECT_EQ(tests[21]->m_szName, "试卷22(精炼)");
    for (auto& test : tests) {
        // The length is counted in GBK bytes, two for a Chinese character: 试卷二十(精炼) takes 14.
        EXPECT_LT(plat::text::gbk_length(test->m_szName), 32u);
    }
}

TEST_F(CatalogueFixture, VideosGoToTheCurrentSubject) {
    CatalogueWriter w;
    // Without a current subject there is nowhere to put a video, so this one is lost for good and
    // is not added when subject 7 follows.
    w.Video(7, 1, "before.wmv", 10, 1, "no subject yet");
    w.Subject(7, "a").Subject(8, "b");
    w.Video(8, 2, "lesson.wmv", 300, 5, "第一课");
    w.Raw("<type:video><kmid:7><zjid:3><filename:partial.wmv><jifen:2>");
    Load(w);
    auto& videos = Globals::s_arrKM[0]->m_arrVideo;
    // Both videos are with subject 7, though the first names subject 8: the list is chosen by the
    // current subject, and the id in the line is just stored.
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_TRUE(Globals::s_arrKM[1]->m_arrVideo.empty());
    EXPECT_EQ(videos[0]->m_strFileName, "lesson.wmv");
    EXPECT_EQ(videos[0]->m_nKMID, 8);
    EXPECT_EQ(videos[0]->m_nLength, 300);
    EXPECT_EQ(videos[0]->m_strDesc, "第一课");
    // A missing length ends the line, but the video stays with what was read before it.
    EXPECT_EQ(videos[1]->m_strFileName, "partial.wmv");
    EXPECT_EQ(videos[1]->m_nZJID, 3);
    // The line does say jifen 2, but the length is due before it, and reading stopped there.
    EXPECT_EQ(videos[1]->m_nJifen, 0);
}

TEST_F(CatalogueFixture, MissingCatalogueIsLoggedAndNoPlainCopyIsEverLeft) {
    ASSERT_TRUE(
        plat::ReplaceFile(home / "db" / "main.tmp", plat::text::to_gbk("<type:km><id:66>\r\n")));
    // Called directly, since Load would write main.dll, and here that file has to be missing.
    Globals::LoadKMFromXML();
    EXPECT_TRUE(Globals::s_arrKM.empty());  // a stale plain catalogue is not read
    EXPECT_FALSE(fs::exists(home / "db" / "main.tmp"));
    EXPECT_NE(LogText().find(plat::text::to_gbk("main.dll 无法打开")), std::string::npos);

    Load(Skeleton());
    EXPECT_EQ(Globals::s_arrKM.size(), 1u);
    EXPECT_FALSE(fs::exists(home / "db" / "main.tmp"));
}

// A damaged catalogue (cut in the middle of a line, a block garbled) gives the whole lines
// before the damage: their questions load, and the learner is told that the file is damaged and
// what was loaded. Only a file that yields no whole line of a record is refused, naming the file.
TEST_F(CatalogueFixture, ADamagedCatalogueLoadsItsWholeLinesBeforeTheDamageAndSaysSo) {
    content::CatalogueWriter catalogue = Skeleton();
    // Forty questions put the middle of the file well inside the question lines.
    for (int id = 1001; id <= 1040; ++id) {
        catalogue.Question(Op(id, 1));
    }
    ASSERT_TRUE(catalogue.WriteEnciphered(home));
    const std::string whole = *plat::ReadFile(home / "db" / "main.dll");
    // Enciphering keeps every byte's block in place, so an offset in this text is also an offset
    // in the enciphered file.
    const std::string plain = catalogue.GbkText();
    // The questions whose lines end before a byte of the deciphered text.
    auto questions_before = [&](std::size_t at) {
        std::size_t n = 0;
        // A line counts when its newline lies before the given offset. With no newline left find
        // returns npos, which is larger than any offset, and the loop ends.
        for (std::size_t start = 0, end; (end = plain.find('\n', start)) < at; start = end + 1) {
            n += plain.substr(start, end - start).find("<type:tm>") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    // Rounded down to a block border: a file of 1008 bytes has its half at 504, and 504 / 16 * 16
    // gives 496.
    const std::size_t middle = whole.size() / 2 / 16 * 16;  // a block in the middle
    std::string garbled = whole;
    // One changed byte spoils the whole block of 16 when deciphered and no other block. The lines
    // after it are readable again, yet the loader must stop at the damage and not go on behind it.
    garbled[middle + 3] ^= 0x5A;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t readable;  // the deciphered bytes before the damage
    };
    // The first case leaves 5 bytes of a block that can no longer be deciphered, so its readable
    // part ends at the same place as in the second.
    for (const Case& c : {Case{"cut in half", whole.substr(0, middle + 5), middle},
                          Case{"cut at a block", whole.substr(0, middle), middle},
                          Case{"a block garbled", garbled, middle}}) {
        SCOPED_TRACE(c.what);
        Globals::FreeCatalogue();
        // The fixture adds messages to one list, so without this the count of one below would fail
        // from the second case on.
        messages.clear();
        ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", c.bytes));
        Globals::LoadKMFromXML();
        const std::size_t loaded = questions_before(c.readable);
        // These two limits guard the test itself: the damage has to leave some questions and take
        // some away.
        ASSERT_GT(loaded, 5u);
        ASSERT_LT(loaded, 40u);
        ASSERT_EQ(loaded, Globals::s_arrTM.size());
        for (std::size_t i = 0; i < loaded; ++i) {  // whole, in order
            EXPECT_EQ(static_cast<int>(1001 + i), Globals::s_arrTM[i]->m_nID);
            EXPECT_EQ("题目" + std::to_string(1001 + i), Globals::s_arrTM[i]->m_strDesc);
        }
        ASSERT_EQ(Globals::s_arrKM.size(), 1u);
        EXPECT_EQ(Globals::s_pCurKM, Globals::s_arrKM[0].get());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("db\\main.dll 已损坏"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("载入了 " + std::to_string(loaded) + " 道题目"),
                  std::string::npos)
            << messages[0];
        // The message also names the last question read: after 20 loaded questions that is 1020.
        EXPECT_NE(messages[0].find(std::to_string(1000 + loaded)), std::string::npos);
        EXPECT_NE(messages[0].find("其后的题目、试卷和视频讲解缺失"), std::string::npos);
    }

    const char key[] = "0123456789abcdef";
    // The same text under another key deciphers to noise from the first block on, so no line can
    // be found.
    const std::string wrong_key = DataCipher(16, key).Encrypt(plain);
    std::string random(whole.size(), '\0');
    for (std::size_t i = 0; i < random.size(); ++i) {
        // A fixed formula in place of a random generator gives the same bytes in each run.
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    for (const Case& c : {Case{"another key", wrong_key, 0}, Case{"random bytes", random, 0},
                          Case{"only padding", std::string(16, '\0'), 0},
                          Case{"a first line cut", whole.substr(0, 16), 0}}) {
        SCOPED_TRACE(c.what);
        Globals::FreeCatalogue();
        messages.clear();
        ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", c.bytes));
        Globals::LoadKMFromXML();
        EXPECT_TRUE(Globals::s_arrKM.empty());
        EXPECT_TRUE(Globals::s_arrTM.empty());
        // A refused file leaves no half-made subject to work with; the current subject stays null.
        EXPECT_EQ(nullptr, Globals::s_pCurKM);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("db\\main.dll 已损坏，无法读取"), std::string::npos)
            << messages[0];
    }
    Globals::FreeCatalogue();
    messages.clear();
    // The undamaged file loads in full and without a message, so the warnings above come from the
    // damage alone.
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", whole));
    Globals::LoadKMFromXML();
    EXPECT_EQ(Globals::s_arrTM.size(), 40u);
    EXPECT_TRUE(messages.empty());
}

// Damage inside a paper's slot lines leaves that paper out, named in the message: it would
// offer the questions before the damage as a whole paper. A paper whose slots all came before
// the damage, ended by a line of another kind, stays.
TEST_F(CatalogueFixture, APaperCutByTheDamageIsNotOffered) {
    content::CatalogueWriter catalogue = Skeleton();
    for (int id = 1001; id <= 1010; ++id) {
        catalogue.Question(Op(id, 1));
    }
    // Five slots for each paper, so that the count below tells a whole paper from a cut one.
    for (int index = 1; index <= 5; ++index) {
        catalogue.Slot(7, 1, index, 1000 + index);
    }
    // This line ends the run of paper 1's slots, which tells the loader that the paper is
    // complete.
    catalogue.Video(7, 1, "a.wmv", 60, 1, "课");
    for (int index = 1; index <= 5; ++index) {
        catalogue.Slot(7, 2, index, 1005 + index, true);
    }
    // The first video ends paper 2 in the same way, and the second is there to be cut.
    catalogue.Video(7, 1, "b.wmv", 60, 1, "课").Video(7, 1, "c.wmv", 60, 1, "课");
    ASSERT_TRUE(catalogue.WriteEnciphered(home));
    const std::string whole = *plat::ReadFile(home / "db" / "main.dll");
    const std::string plain = catalogue.GbkText();
    // A cut at the block that holds the middle of the line that `needle`'s n-th line ends.
    auto cut_in = [&](const std::string& needle, int n) {
        // Each search starts one byte after the last hit, so n rounds give the n-th line with the
        // text.
        std::size_t at = 0;
        for (int k = 0; k < n; ++k) {
            at = plain.find(needle, at + 1);
        }
        // From the line's start and end its middle is taken and rounded down to a block: a line
        // from 1000 to 1050 is cut at 1024, so part of it is left.
        const std::size_t start = plain.rfind('\n', at) + 1;
        const std::size_t end = plain.find('\n', at);
        return whole.substr(0, (start + end) / 2 / 16 * 16);
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> papers;  // what the subject offers
        const char* left_out;             // named in the message, or null
    };
    // A cut in the third slot line leaves two whole slots of paper 1, and still the paper is not
    // offered. A cut in the fourth line of paper 2 leaves paper 1 alone, as a video line closed
    // it. In the last case both papers are closed, so the message names none.
    const Case cases[] = {
        {"in the first paper's slots", cut_in("<testid:1>", 3), {}, "试卷一(模拟)"},
        {"in the second paper's slots", cut_in("<testid:2>", 4), {"试卷一(模拟)"}, "试卷二(精炼)"},
        {"in a line after both", cut_in("c.wmv", 1), {"试卷一(模拟)", "试卷二(精炼)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::FreeCatalogue();
        messages.clear();
        ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", c.bytes));
        Globals::LoadKMFromXML();
        ASSERT_EQ(Globals::s_arrKM.size(), 1u);
        std::vector<std::string> papers;
        for (const auto& test : Globals::s_arrKM[0]->m_arrTest) {
            papers.push_back(test->m_szName);
            // A paper that is offered has to be complete; a shorter list would pass for the whole
            // paper.
            EXPECT_EQ(test->m_arrTestTM.size(), 5u) << test->m_szName;
        }
        EXPECT_EQ(papers, c.papers);
        // The damage and the paper left out share one message, so the learner is told once.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("db\\main.dll 已损坏"), std::string::npos) << messages[0];
        if (c.left_out != nullptr) {
            EXPECT_NE(messages[0].find(std::string(c.left_out) + "只读出了部分题目"),
                      std::string::npos)
                << messages[0];
        } else {
            EXPECT_EQ(messages[0].find("只读出了部分题目"), std::string::npos) << messages[0];
        }
    }
}

TEST_F(CatalogueFixture, DemonstrationOffsetsComeFromTmpos) {
    // The questions come first, because the offsets are stored in questions already loaded.
    Load(Skeleton().Question(Op(1001, 1)).Question(Op(1002, 1)));
    // Besides the good line for 1001 the file has an unknown question, a line with one number too
    // few and plain rubbish. None of them may stop the reading or change another question.
    ASSERT_TRUE(plat::ReplaceFile(
        home / "db" / "tmpos.dat",
        content::TmposWriter::Text({{1001, 12, 34}, {9999, 1, 1}}) + "1002:12\r\nnonsense\r\n"));
    Globals::loadTMPos();
    EXPECT_EQ(Question(1001)->m_nOffsetX, 12);
    EXPECT_EQ(Question(1001)->m_nOffsetY, 34);
    // The short line gave 12 and no second number, and even the 12 is not taken over.
    EXPECT_EQ(Question(1002)->m_nOffsetX, 0);
    EXPECT_EQ(Question(1002)->m_nOffsetY, 0);

    fs::remove(home / "db" / "tmpos.dat");
    Globals::loadTMPos();  // missing: nothing happens
    // A missing file does not reset the offsets read before.
    EXPECT_EQ(Question(1001)->m_nOffsetX, 12);
}

TEST(CatalogueNumber, ReadsLikeACDecimalInteger) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit, so "  -7x" gives -7. Without digits the result is 0. Values too large for an int
    // stop at its limits and do not wrap round; the lowest one is written as a subtraction because
    // 2147483648 itself does not fit an int.
    const Case cases[] = {{"42", 42},
                          {"  -7x", -7},
                          {"+3", 3},
                          {"", 0},
                          {"abc", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CatalogueLoader::Number(c.text), c.value) << c.text;
    }
}
