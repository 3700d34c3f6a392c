// A run whose installation refuses to take new files: the learner is told what could not be
// written and is left no empty window, and the trace says only what the system's trace says.
//
// The tests run as root, who may write anywhere, so "cannot be written" is made in a way root
// respects too: at the path of each file to be made lies a folder that is not empty, which
// neither the removal of old working files nor the creation of the file can get rid of.

#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "platform/ui/Window.h"
#include "tests/mainwnd/StartupFixture.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;

namespace {

class PlainQuestion : public CFrameMgr {};

void BlockFile(const fs::path& file) {
    fs::create_directories(file);
    plat::ReplaceFile(file / "keep", "");
}

}  // namespace

class UnwritableFiles : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        for (int id = 1001; id <= 1300; ++id) {
            RegisterQuestionClass(id, [] { return new PlainQuestion; });
        }
    }
    void TearDown() override {
        for (int id = 1001; id <= 1300; ++id) {
            RegisterQuestionClass(id, nullptr);
        }
        StartupFixture::TearDown();
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desk.message_boxes()) {
            texts.push_back(m.request.text);
        }
        return texts;
    }
};

TEST_F(UnwritableFiles, AQuestionWhoseFilesCannotBeMadeSaysSoAndLeavesNoEmptyPanel) {
    for (const char* name : {".course.dat", ".slide.dat", ".exerplay_right.htm"}) {
        BlockFile(home / "resource" / name);
    }
    RunApp([&](CVestroDlg& dlg) {
        desk.advance(1000);  // the splash has gone
        dlg.ShowUnitStudy();
        const std::size_t before = desk.message_boxes().size();
        dlg.JSMoveTo("0");
        const std::vector<std::string> texts = MessageTexts();
        EXPECT_EQ(
            std::vector<std::string>(texts.begin() + static_cast<long>(before), texts.end()),
            (std::vector<std::string>{"创建文件失败！", "创建course.dat失败，请与技术支持联系！",
                                      "Extra files error ."}));
        EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
        for (ui::Hwnd top : desk.z_order()) {
            EXPECT_TRUE(top == dlg.GetSafeHwnd() || !desk.visible(top))
                << ui::Window::FromHandle(top)->ClassName();
        }
    });
}

TEST_F(UnwritableFiles, ADatabaseThatCannotBeMadeLeavesOnlyItsOneTraceLine) {
    SetUseDB("1");
    BlockFile(home / "data.mdb");
    RunApp();
    const std::vector<std::string> lines = LogLines();
    const auto failed = std::find(lines.begin(), lines.end(), "打开题库oprecord.mdb失败");
    ASSERT_NE(failed, lines.end());
    ASSERT_NE(failed + 1, lines.end());
    EXPECT_EQ(*(failed - 1), "GetModuleFileName(NULL,szExePath,MAX_PATH);");
    EXPECT_EQ(*(failed + 1), "Globals::OpenConnection()!");
}
