// The office tasks of the sample installation, graded through one office as the learner grades
// them on the real-task page: each task folder opened untouched earns nothing, and its standard
// answer (db/KEY/{task folder}, made by LibreOffice 7.4) copied over it earns every point but
// those of the items LibreOffice 7.4 cannot make, which its steps page names.

#include <algorithm>
#include <set>

#include "graders/TaskFolders.h"
#include "platform/base/Text.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/SampleHome.h"
#include "tools/content/RealTaskRows.h"

namespace fs = std::filesystem;

namespace {

// What LibreOffice 7.4 cannot put into a .doc, .xls or .ppt: a row height given as a minimum
// (201302), a top margin under a header (201801), many-coloured preset gradients (300103,
// 300304, 300404), shape names (300104), preset textures (300204, 300502), a picture's aspect
// lock (300402), centring across a selection (400901, 401101) and a legend in the corner
// (401204).
const std::set<int> kCannotMake = {201302, 201801, 300103, 300104, 300204, 300304,
                                   300402, 300404, 300502, 400901, 401101, 401204};
// Task 4028 has no test of the workbook: its items never pass (its statement says so).
const std::set<int> kNeverGraded = {402801, 402802};

bool NeedsOffice(graders::Family family) {
    return family == graders::Family::Word || family == graders::Family::Spreadsheet ||
           family == graders::Family::Presentation;
}

// One office for every family: the Word and presentation graders take the program's own office
// (OfficeConverter::Instance), and the spreadsheet graders are given the same; it is ended
// before the program ends.
class RealTaskOfficeWalkTest : public GradingFixture {
protected:
    static void TearDownTestSuite() { plat::office::OfficeConverter::Instance().Shutdown(); }
    void SetUp() override {
        GradingFixture::SetUp();
        m_source = std::make_unique<plat::office::OfficeDocumentSource>(
            plat::office::OfficeConverter::Instance());
        Globals::s_pOfficeDocuments = m_source.get();
    }
    void TearDown() override {
        Globals::s_pOfficeDocuments = nullptr;
        GradingFixture::TearDown();
    }

    std::unique_ptr<plat::office::OfficeDocumentSource> m_source;
};

}  // namespace

TEST_F(RealTaskOfficeWalkTest, EveryOfficeTaskEarnsNothingUntouchedAndAllItsAnswerCanMake) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    std::set<int> unmakeable_named;
    for (const content::RealTaskRow& row : content::RealTaskRows()) {
        if (!NeedsOffice(row.family)) {
            continue;
        }
        SCOPED_TRACE(row.folder);
        // The steps page (the content builder's or the office fixture's) names the items of the
        // folder's tasks that LibreOffice 7.4 cannot make.
        const auto steps = plat::ReadFile(home / "db" / "CZTS" / (row.folder + ".htm"));
        ASSERT_TRUE(steps);
        const std::string page =
            plat::text::is_utf8(*steps) ? *steps : plat::text::from_gbk_lossy(*steps);
        EXPECT_NE(page.find("LibreOffice"), std::string::npos);
        for (int id : kCannotMake) {
            const bool ours =
                std::find(row.codes.begin(), row.codes.end(), id / 100) != row.codes.end();
            // In the list of what LibreOffice cannot make, not in the statement's item lines.
            if (ours && page.find("<li>评分项" + std::to_string(id) + "：") != std::string::npos) {
                unmakeable_named.insert(id);
            }
        }
        ASSERT_FALSE(graders::PrepareTaskFolder(root, home, row.folder).empty());
        for (int code : row.codes) {
            SCOPED_TRACE(code);
            Globals::s_arrCheckPoint.clear();
            Grade(code);
            EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
            for (const auto& item : Globals::s_arrCheckPoint) {
                EXPECT_FALSE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
            }
        }
        // The opened folder made the standard answer: what it held removed, the answer copied in.
        for (const auto& entry : fs::directory_iterator(root / row.folder)) {
            fs::remove_all(entry.path());
        }
        fs::copy(home / "db" / "KEY" / row.folder, root / row.folder, fs::copy_options::recursive);
        for (int code : row.codes) {
            SCOPED_TRACE(code);
            Globals::s_arrCheckPoint.clear();
            Grade(code);
            EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
            for (const auto& item : Globals::s_arrCheckPoint) {
                const bool fails =
                    kCannotMake.contains(item->m_nId) || kNeverGraded.contains(item->m_nId);
                EXPECT_EQ(item->m_bPassed, fails ? 0 : 1)
                    << item->m_nId << " " << item->m_strMessage;
            }
        }
    }
    // The steps pages name exactly the items the office cannot make.
    EXPECT_EQ(unmakeable_named, kCannotMake);
    Globals::s_arrCheckPoint.clear();
}
