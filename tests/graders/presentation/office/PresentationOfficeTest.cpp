// The presentation graders on the documents LibreOffice writes: each task's right answer and its
// wrong answers (made by tests/fixtures/office/presentation/), graded through the real backend.
// One office serves the whole test process.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "graders/presentation/PresentationTable.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"
#include "tests/graders/GradingFixture.h"

namespace {

namespace fs = std::filesystem;
using graders::presentation::FindPresentationTask;
using graders::presentation::RunPresentationTask;

// Puts one zero before the number, which fits codes 3001 to 3009: 3004 gives "ppt2003_04".
std::string Folder(int code) {
    return "ppt2003_0" + std::to_string(code - 3000);
}

// Reads in binary mode so that no byte is translated; the tests compare the result before and
// after grading. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The items LibreOffice 7.4 cannot produce in a .ppt, with the value each one lacks.
const std::map<int, std::string> kOfficeCannot = {
    {300103, "PresetGradientType msoGradientEarlySunset: the office's gradients have two colours"},
    {300104,
     "DisplayName \"j0293238\": the office writes no shape names, so an effect is named "
     "after its picture's kind"},
    {300204, "PresetTexture msoTextureNewsprint: a texture is stored as a plain tiled picture"},
    {300304, "PresetGradientType msoGradientCalmWater: the office's gradients have two colours"},
    {300402, "LockAspectRatio on: the office writes no aspect lock for a picture"},
    {300404, "PresetGradientType msoGradientFire: the office's gradients have two colours"},
    {300502, "PresetTexture msoTextureBouquet: a texture is stored as a plain tiled picture"},
};

// Grades real .ppt files copied into a temporary task folder. The converter and the document
// source are static and shared by the suite's tests, while the copied files and the list of items
// belong to each run.
class PresentationOnOffice : public GradingFixture {
protected:
    static void SetUpTestSuite() {
        s_converter = std::make_unique<plat::office::OfficeConverter>();
        // The source is built on the converter, so the converter has to be there first.
        s_source = std::make_unique<plat::office::OfficeDocumentSource>(*s_converter);
    }
    static void TearDownTestSuite() {
        // The reverse of the set-up: the source goes before the converter it was built on.
        s_source.reset();
        s_converter.reset();
    }

    // Path of a stored answer: the task's folder, then the kind, such as "right2", then the file
    // name from the task table. Tests grade a copy of it, so the fixture stays as it is.
    static fs::path Fixture(int code, const std::string& kind) {
        return fs::path(VESTRO_OFFICE_FIXTURES_DIR) / Folder(code) / kind /
               std::string(FindPresentationTask(code)->answer);
    }
    // The answer file of `code` in its task folder, copied from `from`.
    fs::path Place(int code, const fs::path& from) {
        const fs::path file = root / Folder(code) / std::string(FindPresentationTask(code)->answer);
        fs::create_directories(file.parent_path());
        // Overwriting is needed because one test places several kinds of answer for the same code
        // at the same path.
        fs::copy_file(from, file, fs::copy_options::overwrite_existing);
        return file;
    }
    void Run(int code) { RunPresentationTask(root.string(), code, *s_source); }
    // Maps each failed id to its text, so a whole run can be compared with the expected failures
    // in one step.
    std::map<int, std::string> Failed() const {
        std::map<int, std::string> failed;
        for (const auto& item : Globals::s_arrCheckPoint) {
            if (!item->m_bPassed) {
                failed[item->m_nId] = item->m_strMessage;
            }
        }
        return failed;
    }

    static std::unique_ptr<plat::office::OfficeConverter> s_converter;
    static std::unique_ptr<plat::office::OfficeDocumentSource> s_source;
};
// Empty until SetUpTestSuite fills them, so no converter is made while the program is still
// loading.
std::unique_ptr<plat::office::OfficeConverter> PresentationOnOffice::s_converter;
std::unique_ptr<plat::office::OfficeDocumentSource> PresentationOnOffice::s_source;

TEST_F(PresentationOnOffice, RightAnswersPassEveryItemTheOfficeCanWrite) {
    // right2: made through the office's commands where it has them.
    const std::pair<int, const char*> answers[] = {
        {3001, "right"},  {3001, "right2"}, {3002, "right"},  {3002, "right2"}, {3003, "right"},
        {3003, "right2"}, {3004, "right"},  {3004, "right2"}, {3005, "right"},  {3005, "right2"}};
    for (const auto& [code, kind] : answers) {
        SCOPED_TRACE(std::to_string(code) + " " + kind);
        Globals::s_arrCheckPoint.clear();
        const fs::path file = Place(code, Fixture(code, kind));
        // Taken after the copy and before grading, to compare with the file afterwards.
        const std::string before = Bytes(file);
        Run(code);
        const auto& items = FindPresentationTask(code)->items;
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const CCheckPoint& item = Item(i);
            EXPECT_EQ(item.m_nId, code * 100 + int(i) + 1);
            EXPECT_EQ(item.m_nPoints, items[i].points);
            // Items the office cannot write are expected to fail with their normal text, not
            // skipped. If one begins to pass, the test fails and prints what used to be missing;
            // its entry in kOfficeCannot is then out of date.
            if (kOfficeCannot.contains(item.m_nId)) {
                EXPECT_EQ(item.m_bPassed, 0)
                    << item.m_nId << " now passes: " << kOfficeCannot.at(item.m_nId);
                EXPECT_EQ(item.m_strMessage, items[i].failure);
            } else {
                EXPECT_EQ(item.m_bPassed, 1) << item.m_nId;
                EXPECT_EQ(item.m_strMessage, items[i].pass);
            }
        }
        EXPECT_EQ(Bytes(file), before);  // grading only reads the file
    }
    EXPECT_TRUE(desk.message_boxes().empty());
}

// One stored wrong answer and the outcome of grading it. The count of items also includes those
// that failed.
struct WrongAnswer {
    int code;
    const char* kind;                   // the fixture's folder
    std::map<int, std::string> failed;  // besides what the office cannot write
    std::size_t items;
    std::size_t boxes = 0;
};

TEST_F(PresentationOnOffice, WrongAnswersFailTheirItem) {
    // The wrong answer to 3003 is the one that ends in an error: its last item has an empty text
    // and one box appears, as for the nine-slide case on the in-memory office.
    const WrongAnswer cases[] = {
        {3001, "wrong", {{300102, "未按要求设置自定义动画"}}, 6},
        {3002, "wrong", {{300202, "未按要求设置幻灯片切换方式"}}, 5},
        {3002, "wrong-slides", {{300205, "未按要求插入幻灯片和艺术字"}}, 5},
        {3003, "wrong", {{300306, ""}}, 6, 1},
        {3004, "wrong", {{300403, "未按要求设置幻灯片切换方式"}}, 5},
        {3005, "wrong", {{300503, "未按要求设置自定义动画"}}, 4},
    };
    for (const WrongAnswer& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.kind);
        Globals::s_arrCheckPoint.clear();
        // The desk keeps the boxes of earlier cases, so only the difference belongs to this one.
        const std::size_t boxes = desk.message_boxes().size();
        Place(c.code, Fixture(c.code, c.kind));
        Run(c.code);
        EXPECT_EQ(Globals::s_arrCheckPoint.size(), c.items);
        std::map<int, std::string> failed = Failed();
        // Takes out the failures that come from the office and not from the answer. For 3001,
        // 300102, 300103 and 300104 can fail; the last two are dropped and 300102 is left to
        // compare. Ids of other tasks are not in the map, and erasing them does nothing.
        for (const auto& [id, lacks] : kOfficeCannot) {
            if (!c.failed.contains(id)) {
                failed.erase(id);
            }
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(desk.message_boxes().size() - boxes, c.boxes);
    }
}

TEST_F(PresentationOnOffice, ATruncatedAnswerShowsTheOfficeErrorOnce) {
    const std::string whole = Bytes(Fixture(3004, "right"));
    const fs::path file = root / "ppt2003_04" / "父母如何与孩子沟通.ppt";
    // Keeps the first third of a right answer, so the file exists under the right name but breaks
    // off early.
    File(root, "ppt2003_04/父母如何与孩子沟通.ppt", whole.substr(0, whole.size() / 3));
    const std::string before = Bytes(file);
    Run(3004);
    ASSERT_EQ(Ids(), std::vector<int>{300401});
    EXPECT_EQ(Item(0).m_bPassed, 0);
    EXPECT_EQ(Item(0).m_strMessage, "");
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    // Only the file name is looked for, so the test does not depend on the rest of the error's
    // wording.
    EXPECT_NE(desk.message_boxes()[0].request.text.find("父母如何与孩子沟通.ppt"),
              std::string::npos)
        << desk.message_boxes()[0].request.text;
    EXPECT_EQ(Bytes(file), before);

    // The office is still there for the next task.
    Globals::s_arrCheckPoint.clear();
    // Overwrites the cut file with the whole one at the same path.
    Place(3004, Fixture(3004, "right"));
    Run(3004);
    // All five items are appended, including the two of this task that the office cannot make
    // pass.
    EXPECT_EQ(Globals::s_arrCheckPoint.size(), 5u);
    // Still the one box from the cut file; the second run added none.
    EXPECT_EQ(desk.message_boxes().size(), 1u);
}

TEST_F(PresentationOnOffice, WithoutTheOfficeOnlyItsBoxAndItemOne) {
    // Uses a converter of its own with a program path where nothing is installed, so the shared
    // one is left alone for the other tests.
    plat::office::OfficeConverter::Settings settings;
    settings.program = home / "no-office" / "soffice.bin";
    plat::office::OfficeConverter none(settings);
    plat::office::OfficeDocumentSource source(none);
    // The answer itself is a right one, so the failure can only come from the office not starting.
    Place(3004, Fixture(3004, "right"));
    RunPresentationTask(root.string(), 3004, source);
    ASSERT_EQ(Ids(), std::vector<int>{300401});
    EXPECT_EQ(Item(0).m_bPassed, 0);
    EXPECT_EQ(Item(0).m_strMessage, "");
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    // The box shows the graders' fixed text for a missing office, not the converter's own error.
    EXPECT_EQ(desk.message_boxes()[0].request.text, graders::presentation::kNoOfficeText);
}

}  // namespace
