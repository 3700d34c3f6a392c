/*
 * Creates a random paper for a subject, stores its slots and appends it to the subject's papers.
 * The id is settled first, from the ids in the tables and those of the loaded papers, because the
 * paper's number and its slots depend on it. The questions are then drawn from Globals::s_arrTM,
 * and the slots are filled and inserted inside one transaction. The paper joins the subject only
 * after that.
 */
#include "exam/RandomPaper.h"

#include <memory>
#include <string>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/RandomDraw.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Variant.h"

namespace exam {

namespace {

// The highest paper id the subject's rows name, in the tables that keep paper ids.
std::vector<int> StoredPaperIds(int km) {
    std::vector<int> ids;
    std::shared_ptr<plat::db::Connection> db = Globals::s_pConnection;
    if (!db) {
        return ids;
    }
    for (const char* table : {"tb_randomtest", "tb_st_test", "tb_testerror"}) {
        // Table and column names come from this fixed list and are spliced into the text, since an
        // SQL parameter can bind only a value such as km.
        const std::string column = std::string(table) == "tb_randomtest" ? "f_testid" : "f_id";
        plat::db::Recordset rs =
            db->Query("SELECT max(" + column + ") AS m FROM " + table + " WHERE f_kmid = ?", {km});
        // max() over no rows still returns one row, holding NULL, so a subject without rows is
        // recognised here and adds no id.
        if (rs.ok() && !rs.IsEOF() && !rs.Field("m").IsNull()) {
            ids.push_back(rs.Field("m").AsInt32());
        }
    }
    return ids;
}

}  // namespace

CTest* AddRandomPaper(CKM& km, plat::MsvcRand& rng) {
    CKM* const subject = &km;
    std::vector<int> used = StoredPaperIds(subject->m_nID);
    for (const auto& test : subject->m_arrTest) {
        used.push_back(test->m_nTestID);
    }
    auto paper = std::make_shared<CTest>();
    paper->m_nKMID = subject->m_nID;
    paper->m_nTestID = NextPaperId(used);
    paper->m_nRandomNumber = subject->RandomPaperNumber(paper->m_nTestID);
    paper->m_nKind = TESTKIND_RANDOM;
    paper->m_bAnswerViewed = 0;

    std::vector<CTM*> bank;
    for (const auto& tm : Globals::s_arrTM) {
        bank.push_back(tm.get());
    }
    const std::vector<CTM*> drawn = DrawQuestions(DrawPool(bank, AnswerableInExam), rng);
    Globals::ExecuteInOneTransaction([&] {
        int index = 0;
        for (CTM* tm : drawn) {
            auto slot = std::make_shared<CTestTM>();
            slot->m_nKMID = subject->m_nID;
            slot->m_nTestID = paper->m_nTestID;
            // Slots count from 1 in draw order, and the same number goes into the row below. With
            // fewer than 40 candidates the paper simply has fewer slots.
            slot->m_nIndex = ++index;
            slot->m_nTMID = tm->m_nID;
            slot->m_pTM = tm;
            paper->m_arrTestTM.push_back(slot);
            Globals::ExecuteSQL(
                "insert into tb_randomtest(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values "
                "(?,?,?,?,1)",
                {subject->m_nID, paper->m_nTestID, index, tm->m_nID});
        }
    });
    // Taken before the move, which leaves `paper` empty. The subject owns the paper, so the
    // returned pointer is good only while the subject keeps it.
    CTest* made = paper.get();
    subject->m_arrTest.push_back(std::move(paper));
    return made;
}

}  // namespace exam
