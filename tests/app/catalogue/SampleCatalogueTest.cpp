#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "questions/QuestionTableSet.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/DemoLesson.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/SampleCatalogue.h"
#include "tools/content/TaskLesson.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/TrainedTasks.h"
#include "tools/content/WriterPicture.h"

TEST_F(CatalogueFixture, SampleCatalogueLoadsWhole) {
    ASSERT_EQ(content::WriteSampleCatalogue(home), "");
    Globals::LoadKMFromXML();
    Globals::loadTMPos();
    ASSERT_EQ(Globals::s_arrKM.size(), 1u);
    CKM* km = Globals::s_pCurKM;
    EXPECT_EQ(km->m_nID, 7);
    EXPECT_EQ(km->m_arrZhangjie.size(), 6u);
    // Every question that has a table, and the templates the course keeps, naming what it
    // trains and then asking for what its table accepts; three objective questions and the
    // real-task questions, whose texts never say "双击" (the browser tests search unit study
    // for it).
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    std::size_t real_tasks = 0;
    std::size_t operations = 0;
    std::size_t templates = 0;
    std::map<int, std::set<std::string>> texts_of_chapter;
    std::map<int, int> count_of_chapter;
    for (auto& tm : Globals::s_arrTM) {
        EXPECT_NE(tm->m_pZSD, nullptr) << tm->m_nID;
        if (tm->m_nType == TMTYPE_OPERATION) {
            ++operations;
            const questions::QuestionTable* table = tables.Find(tm->m_nID);
            ASSERT_NE(table, nullptr) << tm->m_nID;
            const content::KnowledgePoint* point = content::KnowledgePointOf(*table);
            const std::string task =
                point != nullptr ? point->name : content::TrainedTask(tm->m_nID);
            EXPECT_FALSE(task.empty()) << tm->m_nID;
            EXPECT_EQ(tm->m_strDesc.rfind(task + "：", 0), 0u) << tm->m_strDesc;
            EXPECT_EQ(tm->m_strDesc.find("浏览本题的各步画面"), std::string::npos) << tm->m_nID;
            if (table->empty_template) {
                ++templates;
                ASSERT_NE(content::TemplateWalks::Find(tm->m_nID), nullptr) << tm->m_nID;
                EXPECT_EQ(tm->m_strDesc, content::TemplateWalks::Requirement(
                                             *content::TemplateWalks::Find(tm->m_nID)));
            } else {
                EXPECT_EQ(tm->m_strDesc.rfind(content::RequirementText(*table), 0), 0u)
                    << tm->m_nID;
            }
            // No two questions of a chapter read the same, and the display numbers count on
            // through the chapter.
            EXPECT_TRUE(texts_of_chapter[tm->m_nZJID].insert(tm->m_strDesc).second)
                << tm->m_nID << " " << tm->m_strDesc;
            EXPECT_EQ(tm->m_strNumber, std::to_string(tm->m_nZJID) + "-" +
                                           std::to_string(++count_of_chapter[tm->m_nZJID]))
                << tm->m_nID;
        }
        if (tm->m_nType == TMTYPE_REALTASK) {
            ++real_tasks;
            EXPECT_EQ(tm->m_nZJID, 6) << tm->m_nID;
            EXPECT_EQ(tm->m_strDesc.find("双击"), std::string::npos) << tm->m_nID;
        }
    }
    EXPECT_GE(real_tasks, 1u);
    // No blank template: only those that walk through an operation are listed.
    EXPECT_EQ(templates, content::TemplateWalks::All().size());
    std::size_t with_tables = 0;
    for (const auto& [id, table] : tables.All()) {
        with_tables += table.empty_template ? 0 : 1;
    }
    EXPECT_EQ(operations, with_tables + templates);
    EXPECT_EQ(Globals::s_arrTM.size(), operations + 3u + real_tasks);
    // A lesson for each chapter of scripted questions, and one for every question that has no
    // demonstration (the real tasks and the choice questions), named by the question's id, which
    // its 视频演示 plays, and listed in the question's chapter.
    EXPECT_EQ(km->m_arrVideo.size(),
              content::DemoLesson::Lessons().size() + content::TaskLesson::SampleLessons().size());
    std::map<std::string, int> chapter_of_lesson;
    for (const auto& video : km->m_arrVideo) {
        chapter_of_lesson[video->m_strFileName] = video->m_nZJID;
        EXPECT_GT(video->m_nLength, 0) << video->m_strFileName;
    }
    for (auto& tm : Globals::s_arrTM) {
        if (tm->m_nType != TMTYPE_OPERATION) {
            const auto lesson = chapter_of_lesson.find(std::to_string(tm->m_nID) + ".wmv");
            ASSERT_NE(lesson, chapter_of_lesson.end()) << tm->m_nID;
            EXPECT_EQ(lesson->second, tm->m_nZJID) << tm->m_nID;
        }
    }
    // Papers 1 to 3, one real-task paper per family, and paper 10 (a fill-in, then 1001).
    ASSERT_EQ(km->m_arrTest.size(), 10u);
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
    EXPECT_EQ(Question(1001)->m_nZSDID, 5);  // 选定文字
    EXPECT_EQ(Question(1136)->m_nZJID, 3);
    EXPECT_EQ(Question(1136)->m_nOffsetY, -3);
    EXPECT_TRUE(messages.empty());
}

TEST(LearnerWords, MenusAndRequirementsUseTheScreensLabels) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const std::pair<int, const char*> requirements[] = {
        // The knowledge point of what the question trains, then File > Save, the file name typed
        // and the save button.
        {1011,
         "新建与保存文档：单击菜单“文件(F)”→“保存(S)”，然后在“文件名”框中输入“工作日志”，"
         "单击“保存”按钮。"},
        // Clicks on the places of a dialog, one frame after another, read as one clause with the
        // places by the labels the dialog gives them.
        {1006,
         "新建与保存文档：单击菜单“文件(F)”→“新建(N)...”，然后依次单击“文档”单选按钮、"
         "“模板”列表中的“空白文档”和“确定”。"},
        // A context-menu command by its text on the thing it is given on, after the submenu it
        // stands in; a key with its modifier.
        {1138, "编辑表格：单击表格，然后右击表格，在快捷菜单中选择“行列操作”→“插入一行(前)”。"},
        // A right click over most of the page: anywhere in the document.
        {1190, "页面设置与打印：右击文档中任意位置，在快捷菜单中选择“页面底图”→“清除”。"},
        {1058, "输入与修改文本：按Ctrl+End键。"},
        // A double click on the year names the word it selects, as the date breaks after 年;
        // a click on the text before a graphic is selected only puts the caret.
        {1056, "选定文字：双击第9行的“二〇一五年”。"},
        {1209, "图形与对象：依次单击第15行的“讲师”、图形和文档中任意位置。"},
        // A graphic among others goes by its form, so the learner knows which one each press is
        // on: 1264 clicks the small ellipse and right-clicks the circle above it.
        {1264,
         "图形与对象：依次单击第12行的“每次两课时”、椭圆和文档中任意位置，然后右击圆形，"
         "在快捷菜单中选择“选择外形”→“尺寸标注”。"},
        {1230, "图形与对象：单击椭圆，按住Shift键，单击圆形，然后单击菜单“对象(J)”→“组合(G)”。"},
        // The mail goes to a person of the address book, not to a folder of it.
        {1081,
         "文档属性与工具：单击菜单“文件(F)”→“发送(D)”→“邮件收件人(以附件形式)(A)...”，然后"
         "依次单击“收件人”列表中的“赵强”和“发送”。"},
        // A column or row the question deletes is named by its head or first cell.
        {1141,
         "编辑表格：单击表格中的“二季度”列，然后右击表格中的“二季度”列，在快捷菜单中选择"
         "“行列操作”→“删除本列”。"},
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

// Every dialog a question opens names its controls as the real program does: no requirement
// text, hint line or step names a control by a number ("选项3", "列表项4", "按钮2", "选项卡1",
// "第2个复选框"), and every place a frame marks in its dialog lies on a control the frame draws.
TEST(LearnerWords, DialogControlsGoByTheirLabels) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const std::regex numbered("(选项|列表项|按钮|选项卡|复选框|输入框)[0-9]|第[0-9]+个");
    int dialog_places = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::string requirement = content::RequirementText(table);
        EXPECT_FALSE(std::regex_search(requirement, numbered)) << id << " " << requirement;
        for (const questions::TableAction& action : table.actions) {
            const std::string hint = content::HintWords(table, action);
            EXPECT_FALSE(std::regex_search(hint, numbered)) << id << " " << hint;
            if (!action.IsMouseOnFrame() || !content::InDialog(table, action)) {
                continue;
            }
            ++dialog_places;
            const content::FrameScene scene = content::SceneOf(table, action.frame);
            const plat::Rect place{action.rect.left, action.rect.top, action.rect.right + 1,
                                   action.rect.bottom + 1};
            bool drawn = false;
            for (const content::DialogControl& control : scene.controls) {
                plat::Rect overlap;
                // (A button pressed at places apart stands still between them, each across its
                // width and over the most of its height: 1128's 选择图片.)
                const bool across =
                    control.look == content::ControlLook::Button &&
                    overlap.IntersectRect(control.at, place) && overlap.left == control.at.left &&
                    overlap.right == control.at.right && 2 * overlap.Height() > control.at.Height();
                drawn = drawn || across ||
                        (control.look != content::ControlLook::Panel &&
                         control.look != content::ControlLook::List &&
                         overlap.IntersectRect(control.at, place) && overlap == place);
            }
            EXPECT_TRUE(drawn) << id << " frame " << action.frame << ": the place at " << place.left
                               << "," << place.top << " is on no control";
        }
    }
    EXPECT_GT(dialog_places, 100);
}

// The places marked on a table question's table lie on the table's lines: every edge of a place
// inside the table is one of its grid lines, on every frame that draws the table.
TEST(SampleFrames, TablePlacesLieOnTheTablesLines) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int checked = 0;
    for (const auto& [id, table] : tables.All()) {
        for (int frame = 1; frame <= table.frame_count; ++frame) {
            for (const content::FrameScene::Thing& thing : content::SceneOf(table, frame).things) {
                if (thing.kind != content::DocThing::Table) {
                    continue;
                }
                const content::WriterPicture::TableLines grid{thing.xs, thing.ys};
                // Within a few pixels: one cell marked on two frames is one line. Edges of
                // places closer than a column (36) or a row (16) can be are one line too, along
                // one of them (1168's selection and the cells clicked beside and below it).
                const auto on = [](const std::vector<int>& lines, const std::vector<int>& edges,
                                   int least, int edge, int lo, int hi) {
                    const auto lined = [&lines](int e) {
                        return std::any_of(lines.begin(), lines.end(),
                                           [e](int line) { return std::abs(line - e) <= 3; });
                    };
                    return edge < lo || edge > hi || lined(edge) ||
                           std::any_of(edges.begin(), edges.end(), [&](int other) {
                               return std::abs(other - edge) < 2 * least && lined(other);
                           });
                };
                for (const plat::Rect& cell : thing.cells) {
                    ++checked;
                    const plat::Rect& at = thing.at;
                    // (The other places' edges.)
                    std::vector<int> lefts_rights;
                    std::vector<int> tops_bottoms;
                    for (const plat::Rect& other : thing.cells) {
                        if (other != cell) {
                            lefts_rights.insert(lefts_rights.end(), {other.left, other.right});
                            tops_bottoms.insert(tops_bottoms.end(), {other.top, other.bottom});
                        }
                    }
                    const auto across = [&](int edge) {
                        return on(grid.xs, lefts_rights, 36, edge, at.left, at.right - 1);
                    };
                    const auto down = [&](int edge) {
                        return on(grid.ys, tops_bottoms, 16, edge, at.top, at.bottom - 1);
                    };
                    EXPECT_TRUE(across(cell.left) && across(cell.right) && down(cell.top) &&
                                down(cell.bottom))
                        << id << " frame " << frame;
                }
            }
        }
    }
    EXPECT_GT(checked, 10);
}
