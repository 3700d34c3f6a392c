#include <gtest/gtest.h>

#include "questions/QuestionTableSet.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/SampleCatalogue.h"

TEST_F(CatalogueFixture, SampleCatalogueLoadsWhole) {
    ASSERT_EQ(content::WriteSampleCatalogue(home), "");
    Globals::LoadKMFromXML();
    Globals::loadTMPos();
    ASSERT_EQ(Globals::s_arrKM.size(), 1u);
    CKM* km = Globals::s_pCurKM;
    EXPECT_EQ(km->m_nID, 7);
    EXPECT_EQ(km->m_arrZhangjie.size(), 6u);
    // Every question that has a table, asking for what its table accepts, three objective
    // questions and the real-task questions, whose texts never say "双击" (the browser tests
    // search unit study for it).
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    std::size_t real_tasks = 0;
    for (auto& tm : Globals::s_arrTM) {
        EXPECT_NE(tm->m_pZSD, nullptr) << tm->m_nID;
        if (tm->m_nType == TMTYPE_OPERATION) {
            ASSERT_NE(tables.Find(tm->m_nID), nullptr) << tm->m_nID;
            EXPECT_EQ(tm->m_strDesc, content::RequirementText(*tables.Find(tm->m_nID)))
                << tm->m_nID;
        }
        if (tm->m_nType == TMTYPE_REALTASK) {
            ++real_tasks;
            EXPECT_EQ(tm->m_nZJID, 6) << tm->m_nID;
            EXPECT_EQ(tm->m_strDesc.find("双击"), std::string::npos) << tm->m_nID;
        }
    }
    EXPECT_GE(real_tasks, 1u);
    EXPECT_EQ(Globals::s_arrTM.size(), tables.All().size() + 3u + real_tasks);
    EXPECT_EQ(km->m_arrVideo.size(), 2u);
    // Papers 1 to 3, then one real-task paper per family.
    ASSERT_EQ(km->m_arrTest.size(), 9u);
    for (std::size_t i = 3; i < 9; ++i) {
        EXPECT_NE(km->m_arrTest[i]->m_szName.find("(全真)"), std::string::npos) << i;
        EXPECT_GT(km->m_arrTest[i]->m_nTotalPoints, 0) << i;
    }
    EXPECT_EQ(km->m_arrTest[0]->m_szName, "试卷一(模拟)");
    EXPECT_EQ(km->m_arrTest[1]->m_szName, "试卷二(精炼)");
    EXPECT_EQ(km->m_arrTest[2]->m_szName, "试卷三(全真)");
    EXPECT_EQ(km->m_arrTest[2]->m_nTotalPoints, 26);  // 1001, 5001, 6001
    for (auto& slot : km->m_arrTest[0]->m_arrTestTM) {
        EXPECT_NE(slot->m_pTM, nullptr);
    }
    // The sample's chosen places: 1001 first in unit 1, 1136 in unit 3.
    EXPECT_EQ(Question(1001)->m_nZJID, 1);
    EXPECT_EQ(Question(1001)->m_nZSDID, 1);
    EXPECT_EQ(Question(1136)->m_nZJID, 3);
    EXPECT_EQ(Question(1136)->m_nOffsetY, -3);
    EXPECT_TRUE(messages.empty());
}

TEST(LearnerWords, MenusAndRequirementsUseTheScreensLabels) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const std::pair<int, const char*> requirements[] = {
        // File > Save, then the file name typed and the save button.
        {1011, "单击菜单“文件(F)”→“保存(S)”，然后在输入框中输入“工作日志”，单击“保存”按钮。"},
        // A click on each of three frames after the menu command reads as one clause.
        {1006, "单击菜单“文件(F)”→“新建(N)...”，然后依次单击画面上标有“单击”的位置（共3处）。"},
        // A context-menu command by its text; a key with its modifier.
        {1138,
         "单击画面上标有“单击”的位置，然后右击画面上标有“右击”的位置，在快捷菜单中选择“插入一行(前)"
         "”。"},
        {1058, "按Ctrl+End键。"},
    };
    for (const auto& [id, text] : requirements) {
        EXPECT_EQ(content::RequirementText(*tables.Find(id)), text) << id;
    }
    // Two levels down, without the shortcut key.
    EXPECT_EQ(content::MenuCommandText(*questions::MenuPath::Parse("05_15#2")),
              "菜单“插入(I)”→“图片(P)”→“来自文件(F)”");
    EXPECT_EQ(content::MenuCommandText(*questions::MenuPath::Parse("01#1")),
              "菜单“文件(F)”→“新建(N)...”");
}
