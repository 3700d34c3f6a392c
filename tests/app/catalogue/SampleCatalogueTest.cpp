#include <gtest/gtest.h>

#include "questions/QuestionTableSet.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/SampleCatalogue.h"

TEST_F(CatalogueFixture, SampleCatalogueLoadsWhole) {
    ASSERT_EQ(content::WriteSampleCatalogue(home), "");
    Globals::LoadKMFromXML();
    Globals::loadTMPos();
    ASSERT_EQ(Globals::s_arrKM.size(), 1u);
    CKM* km = Globals::s_pCurKM;
    EXPECT_EQ(km->m_nID, 7);
    EXPECT_EQ(km->m_arrZhangjie.size(), 6u);
    // Every question that has a table, three objective questions and the real-task questions,
    // whose texts never say "文档" (the browser tests search unit study for it).
    std::size_t real_tasks = 0;
    for (auto& tm : Globals::s_arrTM) {
        EXPECT_NE(tm->m_pZSD, nullptr) << tm->m_nID;
        if (tm->m_nType == TMTYPE_REALTASK) {
            ++real_tasks;
            EXPECT_EQ(tm->m_nZJID, 6) << tm->m_nID;
            EXPECT_EQ(tm->m_strDesc.find("文档"), std::string::npos) << tm->m_nID;
        }
    }
    EXPECT_GE(real_tasks, 1u);
    EXPECT_EQ(Globals::s_arrTM.size(),
              questions::QuestionTableSet::LoadBuiltin().All().size() + 3u + real_tasks);
    EXPECT_EQ(km->m_arrVideo.size(), 2u);
    ASSERT_EQ(km->m_arrTest.size(), 3u);
    EXPECT_EQ(km->m_arrTest[0]->m_szName, "试卷一(模拟)");
    EXPECT_EQ(km->m_arrTest[1]->m_szName, "试卷二(精炼)");
    EXPECT_EQ(km->m_arrTest[2]->m_szName, "试卷三(全真)");
    EXPECT_EQ(km->m_arrTest[2]->m_nTotalPoints, 40);
    for (auto& slot : km->m_arrTest[0]->m_arrTestTM) {
        EXPECT_NE(slot->m_pTM, nullptr);
    }
    EXPECT_EQ(Question(1136)->m_nOffsetY, -3);
    EXPECT_TRUE(messages.empty());
}
