#include "tools/content/SampleInstallation.h"

#include <system_error>

#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "tools/content/DemoLesson.h"
#include "tools/content/DialogLeftPage.h"
#include "tools/content/DialogPictures.h"
#include "tools/content/ExamPictures.h"
#include "tools/content/HomePictures.h"
#include "tools/content/PagePictures.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/RealTaskQuestions.h"
#include "tools/content/RealTaskSample.h"
#include "tools/content/ResourceInstaller.h"
#include "tools/content/ReviewPictures.h"
#include "tools/content/SampleCatalogue.h"
#include "tools/content/ShellPicturePacks.h"
#include "tools/content/StatsPictures.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TaskLesson.h"
#include "tools/content/TemplateDatabase.h"

namespace fs = std::filesystem;

namespace content {

namespace {

const char* const kSampleCfg =
    "[Settings]\r\n"
    "UseDB=1\r\n"
    "Strict=0\r\n"
    "ClickInterval=0\r\n"
    "SystemVideo=0\r\n"
    "AutoTurnNext=0\r\n"
    "SlideFromStart=1\r\n"
    "AutoShowKey=1\r\n"
    "isShowSplash=1\r\n"
    "\r\n"
    "[ExerPlay]\r\n"
    "AutoNext=0\r\n"
    "AutoHelp=0\r\n"
    "SlideInterval=1000\r\n"
    "\r\n"
    "[Test]\r\n"
    "NeedLogin=1\r\n"
    "FullScreen=0\r\n"
    "ShowHelp=0\r\n"
    "\r\n"
    "[Version]\r\n"
    "SoftVer=20150402\r\n"
    "AUVer=20150422\r\n"
    "Name=Lomarin\r\n"
    "Type=7\r\n"
    "\r\n"
    "[Server]\r\n"
    "ReportHost=\r\n"
    "ReportAddress=\r\n"
    "ProgressHost=\r\n"
    "UpdateHost=\r\n"
    "NoticeHost=\r\n"
    "AdHost=\r\n"
    "UpdateKey=\r\n"
    "FeedbackHost=\r\n";

// Each chapter's lesson, made from one of its questions' demonstration, and the lessons of the
// real-task and choice questions, made from their statements. A question's 视频演示 plays
// video/<its id>.wmv, so that name is given only to a lesson of that question's own task.
std::string WriteSampleVideos(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder / "video", ec);
    for (const ChapterLesson& lesson : DemoLesson::Lessons()) {
        std::string err = DemoLesson::Write(folder / "video" / lesson.file, lesson);
        if (!err.empty()) {
            return err;
        }
    }
    for (const TaskLessonScript& lesson : TaskLesson::SampleLessons()) {
        std::string err = TaskLesson::Write(folder / "video" / lesson.FileName(), lesson);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace

std::string WriteSampleInstallation(const fs::path& folder, const fs::path& source_root) {
    std::error_code ec;
    for (const char* sub :
         {"", "resource", "resource/img", "resource/images", "db", "db/share", "dat", "dat/tmdb"}) {
        fs::create_directories(folder / sub, ec);
        if (ec) {
            return "cannot create " + (folder / sub).string() + ": " + ec.message();
        }
    }
    if (!plat::ReplaceFile(folder / "cfg.ini", plat::text::to_gbk(kSampleCfg))) {
        return "cannot write " + (folder / "cfg.ini").string();
    }
    // The learner's database is made from this template at the first start (data.mdb).
    std::string err = WriteTemplateDatabase(folder / "db" / "data.dll");
    if (!err.empty()) {
        return err;
    }
    // The clip database holds clips once content adds them; an existing one is kept.
    if (!fs::exists(folder / "dat" / "tmdb" / "0000.dat", ec)) {
        err = WriteTemplateDatabase(folder / "dat" / "tmdb" / "0000.dat", ClipDatabaseSchema());
        if (!err.empty()) {
            return err;
        }
    }
    // The catalogue (db/main.dll) and the demonstration offsets (db/tmpos.dat).
    err = WriteSampleCatalogue(folder);
    if (!err.empty()) {
        return err;
    }
    // Every question the program has a script table for, templates included.
    err = TableQuestionPack::WriteEveryTable(folder);
    if (!err.empty()) {
        return err;
    }
    err = QuestionPackWriter::WriteEnginePictures(folder);
    if (!err.empty()) {
        return err;
    }
    // The shared picture packs of the simulated menus.
    err = WriteShellPicturePacks(folder);
    if (!err.empty()) {
        return err;
    }
    // The real-task page and its tasks' files.
    err = WriteRealTaskSample(folder);
    if (!err.empty()) {
        return err;
    }
    // The real-task practice questions' folders.
    err = WriteRealTaskQuestions(folder);
    if (!err.empty()) {
        return err;
    }
    // The static files and pictures of the program's pages, and the display client.
    err = InstallResources(folder, source_root);
    if (!err.empty()) {
        return err;
    }
    // The lesson videos.
    err = WriteSampleVideos(folder);
    if (!err.empty()) {
        return err;
    }
    err = WriteHomePictures(folder / "resource");
    if (!err.empty()) {
        return err;
    }
    err = WritePagePictures(folder / "resource");
    if (!err.empty()) {
        return err;
    }
    err = WriteExamPictures(folder / "resource");
    if (!err.empty()) {
        return err;
    }
    err = WriteDialogLeftPage(folder, SampleCatalogue().Chapters());
    if (!err.empty()) {
        return err;
    }
    err = WriteReviewPictures(folder / "resource");
    if (!err.empty()) {
        return err;
    }
    err = WriteDialogPictures(folder / "resource");
    if (!err.empty()) {
        return err;
    }
    return WriteStatsPictures(folder / "resource");
}

}  // namespace content
