/*
 * Keeps the table of question classes and builds a live question from it. CreateQuestion looks up
 * the creator, fills in the new object, then runs the pack through a fixed sequence: old working
 * files go, the pack is extracted, its course file is read and deleted, the text becomes frames,
 * and the frames get windows. A damaged course file ends this with a log entry, a message to the
 * user and a null answer.
 */
#include "engine/CreateQuestion.h"

#include <string>
#include <system_error>

#include "app/CTM.h"
#include "app/DataCipher.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "platform/base/AtomicFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"

namespace {

// Working files a previous question may have left behind; none may leak into this one.
void RemoveWorkingFiles() {
    // With the error_code overload a missing or locked file does not throw, and the loop goes on
    // to the next name.
    std::error_code ec;
    for (const char* name : {".course.dat", ".course.tmp", ".slide.dat", ".slide.tmp"}) {
        std::filesystem::remove(Globals::ResPath() / name, ec);
    }
}

// The deciphered course text of the pack just extracted; .course.dat is deleted.
std::string TakeCourseText() {
    const std::filesystem::path course = Globals::ResPath() / ".course.dat";
    std::optional<std::string> bytes = plat::ReadFile(course);
    std::error_code ec;
    // The file goes before the result is checked, so it is also removed when reading failed. From
    // here on the text exists only in memory.
    std::filesystem::remove(course, ec);
    if (!bytes) {
        return {};
    }
    auto cipher = MakeDataFileCipher(Globals::ExePath());
    std::string text = cipher->Decrypt(*bytes);
    // The cipher pads the last block with zero bytes.
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

}  // namespace

namespace {

struct QuestionClass {
    std::function<CFrameMgr*()> create;  // a new question object (the caller owns it)
    std::function<bool()> judges;        // empty: the class judges
};

// The question classes by question id.
std::map<int, QuestionClass>& QuestionClasses() {
    // A local static is built on first use, so classes can register during static initialisation,
    // whatever the order of the source files.
    static std::map<int, QuestionClass> classes;
    return classes;
}

}  // namespace

void RegisterQuestionClass(int id, std::function<CFrameMgr*()> create,
                           std::function<bool()> judges) {
    // The id range is not checked here; an entry outside it is stored, but both lookups below
    // refuse it.
    if (create) {
        QuestionClasses()[id] = {std::move(create), std::move(judges)};
    } else {
        QuestionClasses().erase(id);
    }
}

bool QuestionCanBeFinished(int id) {
    auto it = QuestionClasses().find(id);
    if (it == QuestionClasses().end() || id < kFirstQuestionId || id > kLastQuestionId) {
        return false;
    }
    // The judges function is asked on each call, so its answer may change while the program runs.
    return !it->second.judges || it->second.judges();
}

std::unique_ptr<CFrameMgr> CreateQuestion(plat::ui::Window* owner, int x, int y, int show_help,
                                          int id) {
    if (id < kFirstQuestionId || id > kLastQuestionId) {
        return nullptr;
    }
    auto it = QuestionClasses().find(id);
    if (it == QuestionClasses().end()) {
        return nullptr;
    }
    std::unique_ptr<CFrameMgr> question(it->second.create());
    if (!question) {
        return nullptr;
    }
    // Set only once an object exists, so a creator that returns null leaves the current question
    // alone. It must come before CreateFrameWindows, since NewQuestionWnd and NewQuestionObject
    // make nothing without a current question.
    Globals::s_pFrameMgr = question.get();
    question->m_nID = id;
    question->m_pOwner = owner;
    question->m_nX = x;
    question->m_nY = y;
    question->SetShowHelp(show_help);
    for (const auto& tm : Globals::s_arrTM) {
        if (tm->m_nID == id) {
            // A borrowed pointer: the record stays owned by s_arrTM.
            question->m_pTM = tm.get();
            break;
        }
    }
    question->m_strID = std::to_string(id);
    RemoveWorkingFiles();
    question->ExtractPack();
    question->m_nFrameCount = 0;
    // ReadFrames answers with an empty string on success, otherwise with a description of the
    // damage. A course file that could not be read reaches it as empty text.
    if (const std::string damage = question->ReadFrames(TakeCourseText()); !damage.empty()) {
        Globals::WriteLog("course file of question " + std::to_string(id) + " damaged: " + damage);
        plat::ui::MessageBox(owner != nullptr ? owner->GetSafeHwnd() : plat::ui::kNoWindow,
                             "本题的课件文件 db\\" + std::to_string(id) +
                                 ".dll 已损坏，本题不能打开。请重新安装本软件，以恢复课件文件；"
                                 "学习记录不受影响。",
                             Globals::s_strProductName);
        return nullptr;
    }
    question->CreateFrameWindows();
    return question;
}
