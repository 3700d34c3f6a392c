/*
 * Checks how the loaders and savers in Globals work with the tables of an open database, where the
 * same calls would otherwise use the record files. A test opens the database, fills in memory
 * objects or seeds rows with Sql, calls a loader or saver, and then reads back the objects or the
 * table through Scalar. The connection, the catalogue and the version numbers are static members
 * of Globals, so state carries over from one call to the next. Calling LoadCatalogue again stands
 * for a new program run: what the objects hold afterwards must have come from the tables.
 */
#include "app/HintLineFlags.h"
#include "platform/base/TimeFormat.h"
#include "tests/app/records/RecordsFixture.h"

using plat::db::Recordset;
using RecordTables = RecordsFixture;

namespace {

// Goes straight to the connection, since Globals::ExecuteSQL only traces a failure and the test
// would go on with rows missing. The database must already be open. ASSERT_TRUE returns from this
// helper alone, so the calling test is marked failed but keeps running.
void Sql(const std::string& sql, const std::vector<plat::db::Variant>& params = {}) {
    plat::db::Result r = Globals::s_pConnection->Execute(sql, params);
    ASSERT_TRUE(r.ok()) << r.error() << " in " << sql;
}

}  // namespace

TEST_F(RecordTables, FirstExitInsertsEveryQuestionAndLaterExitsUpdateOnlyChangedOnes) {
    OpenDatabase();
    LoadCatalogue();
    Globals::loadTMStatus();  // a new database: no rows
    Question(1002)->m_bMastered = 1;
    Globals::saveTMStatus();
    // Five rows for four different ids: 1004 occurs twice in the catalogue, and each occurrence
    // gets its own row.
    EXPECT_EQ(Scalar("select count(*) from tb_st_tm"), 5);
    EXPECT_EQ(Scalar("select f_status from tb_st_tm where f_id = 1002"), 1);
    EXPECT_EQ(Scalar("select count(*) from tb_st_tm where f_userid = 'default' and f_kmid = 7 "
                     "and f_zjid = 2 and f_zsdid = 3 and f_id = 1003"),
              1);
    EXPECT_EQ(Question(1002)->m_bStatusStored, 0);  // the next start marks it

    LoadCatalogue();  // the next run
    Globals::loadTMStatus();
    for (auto& tm : Globals::s_arrTM) {
        EXPECT_EQ(tm->m_bStatusStored, 1) << tm->m_nID;
    }
    EXPECT_EQ(Question(1002)->m_bMastered, 1);
    // A row changed behind the program's back shows which rows the next save touches.
    Sql("update tb_st_tm set f_status = 7 where f_id in (1001, 1003)");
    Question(1001)->m_bMastered = 1;
    // The save picks its rows by this flag. 1003 is 0 in memory and 7 in the table, but its flag
    // is not set, so the 7 must survive.
    Question(1001)->m_bResultChanged = 1;
    Globals::saveTMStatus();
    EXPECT_EQ(Scalar("select count(*) from tb_st_tm"), 5);
    EXPECT_EQ(Scalar("select f_status from tb_st_tm where f_id = 1001"), 1);
    EXPECT_EQ(Scalar("select f_status from tb_st_tm where f_id = 1003"), 7);
}

TEST_F(RecordTables, PaperResultsAndTheirHistory) {
    OpenDatabase();
    LoadCatalogue();
    const char* insert =
        "insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) "
        "values('default',?,?,?,?,?)";
    // Insertion order and time order differ on purpose: loadTestStatus goes by the last row
    // inserted, while loadTestHistory sorts by time.
    Sql(insert, {7, 1, 2000, 600, 90});  // the later attempt, inserted first
    Sql(insert, {7, 1, -5, 500, 60});    // a time beyond 32 bits, stored negative
    Sql(insert, {7, 9, 100, 1, 1});      // no such paper
    const char* wrong =
        "insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) "
        "values('default',7,1,?,?)";
    // A wrong answer belongs to the attempt with the same f_lastchange: -5 gets 1002, and 2000
    // gets 1001 and 1002.
    Sql(wrong, {1002, -5});
    Sql(wrong, {1001, 2000});
    Sql(wrong, {1002, 2000});
    Sql(wrong, {1003, 1234});  // matches no attempt
    // The later attempt was scored: the exam record of its end stands beside it. The earlier
    // has none, as an attempt handed in after a look at the answer.
    Sql("insert into tb_op_test(f_id,f_start,f_end) values(1,?,?)",
        {plat::timefmt::LocalDateTime(1400), plat::timefmt::LocalDateTime(2000)});

    Globals::loadTestStatus();
    EXPECT_EQ(Paper(1)->m_bResultLoaded, 1);
    EXPECT_EQ(Paper(1)->m_tLastChange, -5);  // the row inserted last wins
    EXPECT_EQ(Paper(1)->m_nTimeUsed, 500);
    EXPECT_EQ(Paper(1)->m_nScore, 60);
    EXPECT_EQ(Paper(2)->m_bResultLoaded, 0);

    Globals::loadTestHistory();
    const auto& records = Paper(1)->m_arrRecord;
    ASSERT_EQ(records.size(), 2u);
    // Times compare as signed numbers, so -5 sorts before 2000 although it stands for a time past
    // the 32-bit signed range.
    EXPECT_EQ(records[0]->m_nLastChange, -5);  // oldest first
    EXPECT_EQ(records[0]->m_nScore, 60);
    EXPECT_EQ(records[0]->m_arrWrongTMID, std::vector<std::int32_t>({1002}));
    EXPECT_EQ(records[1]->m_nLastChange, 2000);
    EXPECT_EQ(records[1]->m_nTimeUsed, 600);
    EXPECT_EQ(records[1]->m_arrWrongTMID, std::vector<std::int32_t>({1001, 1002}));
    EXPECT_EQ(records[1]->m_nWrongCount, 2);
    // An attempt counts as scored when tb_op_test has a record ending at its time. The seeded one
    // runs from 1400 to 2000, matching the 600 seconds of the second attempt; nothing ends at -5.
    EXPECT_EQ(records[0]->m_bNotScored, 1);
    EXPECT_EQ(records[1]->m_bNotScored, 0);

    Globals::saveTestStatus();  // the hand-in stores results: no file, no rows
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".test.st"));
    // All three seeded rows are still there, including the one for paper 9, which the catalogue
    // lacks.
    EXPECT_EQ(Scalar("select count(*) from tb_st_test"), 3);
}

TEST_F(RecordTables, VideoProgressIsStoredAndFoundByFileNameEvenWithAQuote) {
    OpenDatabase();
    LoadCatalogue();
    CVideo* quoted = Video("it's.avi");
    quoted->m_nStartPos = 3;
    quoted->m_nEndPos = 150;
    quoted->m_nStatus = 1;
    quoted->m_nTimeUsed = 40;
    // 0x80000001 is 2147483649; less 4294967296 it comes back as -2147483647 in a signed 32-bit
    // field.
    quoted->m_tLastChange = 0x80000001;
    quoted->m_bChanged = 1;
    // An older row of the same file from another user goes; an unchanged video keeps its row.
    Sql("insert into tb_st_video(f_userid,f_kmid,f_filename,f_startpos) values('x',7,?,99)",
        {"it's.avi"});
    Sql("insert into tb_st_video(f_userid,f_kmid,f_filename,f_startpos) values('x',7,?,88)",
        {"第一课.avi"});
    Globals::saveVideoStatus();
    EXPECT_EQ(quoted->m_bChanged, 0);
    // One new row for the changed video, which replaced the row of user x, plus the untouched row
    // of the other video. Without the replacement there would be three.
    EXPECT_EQ(Scalar("select count(*) from tb_st_video"), 2);
    EXPECT_TRUE(messages.empty());
    // A quote breaking the statement would show up only in the log, because ExecuteSQL does not
    // report failures to its caller.
    EXPECT_EQ(Log().find("SQL执行失败"), std::string::npos);

    LoadCatalogue();
    Globals::loadVideoStatus();
    CVideo* back = Video("it's.avi");
    EXPECT_EQ(back->m_bStatusStored, 1);
    EXPECT_EQ(back->m_nStartPos, 3);
    EXPECT_EQ(back->m_nEndPos, 150);
    EXPECT_EQ(back->m_nStatus, 1);
    EXPECT_EQ(back->m_nTimeUsed, 40);
    EXPECT_EQ(back->m_tLastChange, -2147483647);
    // This row belongs to user x, so loading does not filter by user.
    EXPECT_EQ(Video("第一课.avi")->m_nStartPos, 88);
}

TEST_F(RecordTables, RandomPapersAreRebuiltFromTheirSlotsInRowOrder) {
    OpenDatabase();
    LoadCatalogue();
    const char* slot =
        "insert into tb_randomtest(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values(?,?,?,?,1)";
    Sql(slot, {7, 9, 2, 1003});
    Sql(slot, {7, 9, 1, 1001});
    Sql(slot, {7, 9, 3, 5555});  // no such question: a slot without a record
    Sql(slot, {7, 1, 3, 1004});  // joins the catalogue paper 1
    Sql(slot, {3, 4, 1, 1001});  // no such subject

    Globals::loadRandomTest();
    // Catalogue papers 1 and 2 plus the rebuilt paper 9; the slot of the unknown subject 3 creates
    // no paper.
    ASSERT_EQ(Globals::s_pCurKM->m_arrTest.size(), 3u);
    CTest* random = Paper(9);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->m_nKind, TESTKIND_RANDOM_STORED);
    EXPECT_EQ(random->m_nKMID, 7);
    ASSERT_EQ(random->m_arrTestTM.size(), 3u);
    // Slots keep the order of their rows and are not sorted by f_tmindex, so index 2 comes before
    // index 1.
    EXPECT_EQ(random->m_arrTestTM[0]->m_nIndex, 2);
    EXPECT_EQ(random->m_arrTestTM[0]->m_pTM, Question(1003));
    EXPECT_EQ(random->m_arrTestTM[1]->m_nTMID, 1001);
    EXPECT_EQ(random->m_arrTestTM[2]->m_pTM, nullptr);
    ASSERT_EQ(Paper(1)->m_arrTestTM.size(), 3u);
    // Slots resolve a repeated id to its last question, whereas lines in the record files go to
    // the first.
    EXPECT_EQ(Paper(1)->m_arrTestTM[2]->m_pTM, Question(1004, 8));  // the last of the id
}

TEST_F(RecordTables, MethodsUsedAreStoredOnceAndOnlyExistingOnesAreLoaded) {
    OpenDatabase();
    // Only the first method is both used and not yet stored: the second is unused, and the third
    // is already marked as stored, so a single row is written.
    std::int32_t done[3] = {1, 0, 1}, stored[3] = {0, 0, 1};
    std::vector<std::vector<HintLineFlags>> lines = {
        {{&done[0], &stored[0]}, {&done[1], &stored[1]}},
        {{&done[2], &stored[2]}},
    };
    Globals::saveTMMethod(1001, lines);
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod"), 1);
    // Frames and methods count from 1 in the table, so lines[0][0] becomes f_fmindex 1, f_method
    // 1.
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod where f_userid = 'default' and "
                     "f_kmid = 1 and f_id = 1001 and f_fmindex = 1 and f_method = 1"),
              1);
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".method.st"));

    const char* row = "insert into tb_st_tmmethod(f_id,f_fmindex,f_method) values(?,?,?)";
    // Only {1, 2} names an existing hint line. The others fall outside the two frames, or outside
    // the single method of frame 2, and must be skipped rather than used as indexes.
    for (auto [frame, method] : {std::pair{1, 2}, {0, 1}, {3, 1}, {2, 2}, {2, 0}}) {
        Sql(row, {1001, frame, method});
    }
    Sql(row, {1002, 2, 1});  // another question
    std::int32_t done2[3] = {}, stored2[3] = {};
    std::vector<std::vector<HintLineFlags>> fresh = {
        {{&done2[0], &stored2[0]}, {&done2[1], &stored2[1]}},
        {{&done2[2], &stored2[2]}},
    };
    Globals::loadTMMethod(1001, fresh);
    EXPECT_EQ(done2[0], 1);
    EXPECT_EQ(done2[1], 1);
    EXPECT_EQ(stored2[1], 1);
    // The row for frame 2, method 1 belongs to question 1002, and the save above wrote none for
    // 1001, so this stays 0.
    EXPECT_EQ(done2[2], 0);
}

TEST_F(RecordTables, LocalVersions) {
    Globals::loadLocalVersion();  // no database: nothing changes
    EXPECT_EQ(Globals::s_nDataVersion, 20150402);
    OpenDatabase();
    Globals::loadLocalVersion();  // no rows: the versions stay
    EXPECT_EQ(Globals::s_nUpdaterVersion, 20150422);
    const char* row = "insert into tb_localversion(f_filename,f_path,f_version) values(?,'',?)";
    // The file name decides which version a row sets: autoupdate.exe the updater's, 7 that of the
    // data.
    Sql(row, {"autoupdate.exe", 20160101});
    Sql(row, {"7", 20170101});
    Globals::loadLocalVersion();
    EXPECT_EQ(Globals::s_nUpdaterVersion, 20160101);
    EXPECT_EQ(Globals::s_nDataVersion, 20170101);
    // These statics outlive the test, so the starting values are put back for tests that run later
    // in the same process.
    Globals::s_nUpdaterVersion = 20150422;
    Globals::s_nDataVersion = 20150402;
}

TEST_F(RecordTables, ADatabaseErrorWhileLoadingIsShownAndKeepsWhatWasApplied) {
    OpenDatabase();
    LoadCatalogue();
    Sql("drop table tb_st_test");
    Sql("create table tb_st_test(f_kmid INTEGER, f_id INTEGER, f_lastchange INTEGER, "
        "f_score INTEGER)");  // f_timeused is missing
    Sql("insert into tb_st_test values(7, 1, 10, 50)");
    Globals::loadTestStatus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("f_timeused"), std::string::npos);
    EXPECT_EQ(Paper(1)->m_bResultLoaded, 1);  // set before the missing field was read
    // The row holds 50, but reading stopped at the missing f_timeused before the score was
    // applied.
    EXPECT_EQ(Paper(1)->m_nScore, -1);

    Sql("drop table tb_randomtest");
    Globals::loadRandomTest();
    EXPECT_EQ(messages.size(), 2u);
    // With the whole table gone the error is shown as well, and the two catalogue papers remain.
    EXPECT_EQ(Globals::s_pCurKM->m_arrTest.size(), 2u);
}

TEST_F(RecordTables, StoredTimesKeepTheirTextFormAndSubtractWithJulianday) {
    OpenDatabase();
    Globals::ExecuteSQL(
        "insert into tb_op_login(f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) "
        "values(?,7,'default','2015-04-02 08:00:00','2015-04-02 20:00:00',1)",
        {Globals::s_strSessionId});
    Recordset rs = Globals::s_pConnection->Query(
        "select f_start, julianday(f_end) - julianday(f_start) as days from tb_op_login");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Field("f_start").AsText(), "2015-04-02 08:00:00");
    // From 08:00 to 20:00 is twelve hours, and julianday counts in days, hence 0.5.
    EXPECT_DOUBLE_EQ(rs.Field("days").AsDouble(), 0.5);
}
