// The guard in front of every answer file a grader reads, family by family and in every place a
// family reads a file: a file that leads out of its task folder through a link (to a right answer
// kept elsewhere) is refused before anything opens it, its item naming the file and why; a link
// that loops on itself is said to be a broken link; a link to a file beside it is graded as that
// file. What the office families open is what the in-memory office is asked for; what the others
// read is watched with inotify on the folder the links lead to.

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "graders/Judge.h"
#include "graders/files/FileTable.h"
#include "graders/internet/InternetTable.h"
#include "graders/presentation/PresentationTable.h"
#include "graders/spreadsheet/ExcelFrame.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordTaskData.h"
#include "platform/base/Text.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"
#include "tools/content/FoxproTaskFiles.h"
#include "tools/content/ShellLinkWriter.h"

namespace fs = std::filesystem;
namespace Word = plat::office::Word;
using plat::office::testing::AddParagraph;
using plat::office::testing::FakeOffice;

namespace {

enum class Way {
    Out,        // the file is a link to a file of its name in a folder outside the task folder
    FolderOut,  // the folder it lies in is a link to a folder outside holding the file
    Loop,       // the file is a link to itself
    Beside,     // the file is a link to "<name>.saved" in its own folder
};

const char* Name(Way way) {
    switch (way) {
        case Way::Out:
            return "out";
        case Way::FolderOut:
            return "folder out";
        case Way::Loop:
            return "loop";
        case Way::Beside:
            return "beside";
    }
    return "";
}

// What the refused file's item says; `shown` is its path in the task folder.
std::string Refusal(Way way, const std::string& shown) {
    return way == Way::Loop ? "答案文件“" + shown + "”是循环指向自身的损坏链接"
                            : "答案文件“" + shown + "”经链接通向题目文件夹以外";
}

}  // namespace

class AnswerLinksTest : public GradingFixture {
protected:
    void SetUp() override {
        GradingFixture::SetUp();
        outside = home / "outside";
        NewOffice();
    }
    void TearDown() override {
        if (watch >= 0) {
            ::close(watch);
        }
        Globals::s_pOfficeDocuments = nullptr;
        GradingFixture::TearDown();
    }
    void NewOffice() {
        office = std::make_unique<FakeOffice>();
        Globals::s_pOfficeDocuments = office.get();
    }

    // Makes `file` (inside a task folder) the way `way` says, the file it leads to holding
    // `bytes`.
    void LinkAnswer(const fs::path& file, Way way, const std::string& bytes = "x") {
        fs::create_directories(file.parent_path());
        fs::remove(file);
        const std::string name = file.filename().string();
        switch (way) {
            case Way::Out:
                File(outside, name, bytes);
                fs::create_symlink(outside / name, file);
                break;
            case Way::FolderOut: {
                const fs::path there = outside / file.parent_path().filename();
                File(there, name, bytes);
                fs::remove_all(file.parent_path());
                fs::create_directory_symlink(there, file.parent_path());
                break;
            }
            case Way::Loop:
                fs::create_symlink(name, file);
                break;
            case Way::Beside:
                File(file.parent_path(), name + ".saved", bytes);
                fs::create_symlink(name + ".saved", file);
                break;
        }
    }

    // Watches what is opened in the folder outside (each folder of it) from now on.
    void Watch() {
        if (watch >= 0) {
            ::close(watch);
        }
        watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        fs::create_directories(outside);
        ASSERT_GE(::inotify_add_watch(watch, outside.c_str(), IN_OPEN), 0);
        for (const auto& entry : fs::recursive_directory_iterator(outside)) {
            if (entry.is_directory()) {
                ASSERT_GE(::inotify_add_watch(watch, entry.path().c_str(), IN_OPEN), 0);
            }
        }
    }
    // The files outside opened since Watch().
    std::vector<std::string> OpenedOutside() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_ISDIR) == 0 && event->len > 0) {
                    names.emplace_back(event->name);
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& item : Globals::s_arrCheckPoint) {
            texts.push_back(item->m_strMessage);
        }
        return texts;
    }
    bool Opened(const fs::path& file) const {
        const auto& opened = office->opened();
        return std::find(opened.begin(), opened.end(), file) != opened.end();
    }

    fs::path outside;
    std::unique_ptr<FakeOffice> office;
    int watch = -1;
};

// Every answer file of the word-processor, spreadsheet and presentation graders, the first and
// the further ones of 2007 and 2015: refused unopened when it leads out or loops, opened when it
// is a link beside it.
TEST_F(AnswerLinksTest, OfficeDocumentsLinkedOutOrInALoopAreRefusedUnopened) {
    struct Place {
        int code;
        std::string file;
        std::string first;  // a further file: the answer opened before it
    };
    std::vector<Place> places;
    auto strip = [](std::string_view name) {
        return std::string(name.starts_with('\\') ? name.substr(1) : name);
    };
    for (const auto& task : graders::word::WordTasks()) {
        places.push_back({task.code, std::string(task.answer), ""});
    }
    places.push_back({2007, "xin.doc", "word2_C.doc"});
    places.push_back({2015, "new2.doc", "WDBJA08.doc"});
    for (int code = 3001; code <= 3005; ++code) {
        places.push_back({code, strip(graders::presentation::FindPresentationTask(code)->answer)});
    }
    for (int code : {4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010,
                     4011, 4012, 4013, 4014, 4015, 4016, 4017, 4018, 4019, 4028}) {
        places.push_back({code, strip(graders::spreadsheet::FindExcelTask(code)->file)});
    }
    // The further documents' right answers: without the guard their items pass.
    Word::Document xin, new2, body;
    AddParagraph(xin, std::string(graders::word::data::k2007D));
    AddParagraph(new2, std::string(graders::word::data::k2015C));
    for (int i = 0; i < 6; ++i) {
        AddParagraph(body, "正文");
    }

    for (const Place& place : places) {
        for (Way way : {Way::Out, Way::Loop, Way::Beside}) {
            SCOPED_TRACE(std::to_string(place.code) + " " + place.file + " " + Name(way));
            const fs::path folder = root / std::string(graders::FindTask(place.code)->folder);
            fs::remove_all(folder);
            NewOffice();
            const fs::path file = folder / place.file;
            LinkAnswer(file, way);
            if (place.code / 1000 == 2) {
                office->Put(file, place.file == "xin.doc"    ? xin
                                  : place.file == "new2.doc" ? new2
                                                             : body);
            } else if (place.code / 1000 == 3) {
                office->Put(file, plat::office::Presentation::Presentation{});
            } else {
                office->Put(file, plat::office::Spreadsheet::Workbook{});
            }
            if (!place.first.empty()) {
                File(folder, place.first);
                office->Put(folder / place.first, body);
            }
            Globals::s_arrCheckPoint.clear();
            Grade(place.code);

            EXPECT_EQ(Opened(file), way == Way::Beside);
            EXPECT_EQ(Opened(folder / place.first), !place.first.empty());
            const std::vector<std::string> messages = Messages();
            const auto refused =
                std::find(messages.begin(), messages.end(), Refusal(way, place.file));
            if (way == Way::Beside) {
                EXPECT_EQ(refused, messages.end());
            } else if (refused == messages.end()) {
                ADD_FAILURE() << "no item says " << Refusal(way, place.file) << ": "
                              << testing::PrintToString(messages);
            } else {
                EXPECT_EQ(Item(refused - messages.begin()).m_bPassed, 0);
            }
        }
    }
}

// The judge's line of a refused item is one sentence: what the file is, then the verdict.
TEST_F(AnswerLinksTest, TheJudgeSaysARefusalInOneSentence) {
    LinkAnswer(root / "word2003_02" / "word2_C.doc", Way::Out);
    EXPECT_EQ(graders::Judge(root.string(), "2007", true),
              "评分项200701:答案文件“word2_C.doc”经链接通向题目文件夹以外,操作错误，不得分。\r\n"
              "总共得分为0分");
    EXPECT_TRUE(office->opened().empty());
}

// Every table, index and query file of 6001 to 6005, each right: the one linked out or in a loop
// fails its items unread, the others pass; linked beside it, it is read and passes.
TEST_F(AnswerLinksTest, DatabaseFilesLinkedOutOrInALoopAreRefusedUnread) {
    for (int code = 6001; code <= 6005; ++code) {
        const fs::path answers = home / "answers" / std::to_string(code);
        ASSERT_TRUE(content::WriteFoxproTaskAnswers(answers, code));
        for (const auto& answer : fs::directory_iterator(answers)) {
            const std::string name = answer.path().filename().string();
            const std::string bytes = plat::ReadFile(answer.path()).value();
            for (Way way : {Way::Out, Way::Loop, Way::Beside}) {
                SCOPED_TRACE(std::to_string(code) + " " + name + " " + Name(way));
                const fs::path folder = root / ("vfor_0" + std::to_string(code - 6000)) / "KSTK";
                fs::remove_all(folder);
                fs::create_directories(folder.parent_path());
                fs::copy(answers, folder);
                LinkAnswer(folder / name, way, bytes);
                Watch();
                Globals::s_arrCheckPoint.clear();
                Grade(code);

                EXPECT_EQ(OpenedOutside(), std::vector<std::string>{});
                int refused = 0;
                for (const auto& item : Globals::s_arrCheckPoint) {
                    if (way != Way::Beside && item->m_strMessage == Refusal(way, name)) {
                        ++refused;
                        EXPECT_EQ(item->m_bPassed, 0);
                    } else {
                        EXPECT_EQ(item->m_bPassed, 1) << item->m_nId << item->m_strMessage;
                    }
                }
                EXPECT_EQ(refused > 0, way != Way::Beside);
            }
        }
    }
    EXPECT_TRUE(desk.message_boxes().empty());
}

// The saved text of 5001, 5002 and 5004, itself a link or in a folder that is one.
TEST_F(AnswerLinksTest, SavedTextsLinkedOutOrInALoopAreRefusedUnread) {
    using graders::internet::InternetItem;
    for (int code : {5001, 5002, 5004}) {
        const auto items = graders::internet::InternetItems(code);
        const auto text = std::find_if(items.begin(), items.end(), [](const InternetItem& item) {
            return item.kind == InternetItem::Kind::Text;
        });
        ASSERT_NE(text, items.end());
        std::string rel(text->path.substr(1));
        rel.replace(rel.find('\\'), 1, "/");
        const std::string right = plat::text::to_gbk(text->other) + "\r\n";
        for (Way way : {Way::Out, Way::FolderOut, Way::Loop, Way::Beside}) {
            SCOPED_TRACE(std::to_string(code) + " " + Name(way));
            const fs::path folder = root / ("Internet_0" + std::to_string(code - 5000));
            fs::remove_all(folder);
            fs::remove_all(outside);
            LinkAnswer(folder / rel, way, right);
            Watch();
            Globals::s_arrCheckPoint.clear();
            Grade(code);

            EXPECT_EQ(OpenedOutside(), std::vector<std::string>{});
            const CCheckPoint& item = Item(text - items.begin());
            EXPECT_EQ(item.m_bPassed, way == Way::Beside ? 1 : 0);
            EXPECT_EQ(item.m_strMessage, way == Way::Beside ? text->pass : Refusal(way, rel));
        }
    }
}

// The shortcut files of 1001, 1002, 1003 and 1005, each a right one: read where they lie in the
// task folder, refused when they or their folder lead out, broken in a loop. A shortcut that is
// a link is read as a link: to its target beside it, it is right.
TEST_F(AnswerLinksTest, ShortcutFilesLinkedOutOrInALoopAreRefusedUnread) {
    using graders::files::FileTest;
    for (int code : {1001, 1002, 1003, 1005}) {
        const auto items = graders::files::FileItems(code);
        const auto item = std::find_if(items.begin(), items.end(), [](const auto& i) {
            return i.tests.front().kind == FileTest::Kind::Link;
        });
        ASSERT_NE(item, items.end());
        const FileTest& link = item->tests.front();
        const std::string task = "xp_" + std::to_string(code - 1000);
        auto slashed = [](std::string_view rel) {
            std::string s(rel.substr(1));
            std::replace(s.begin(), s.end(), '\\', '/');
            return s;
        };
        const std::string shortcut = slashed(link.path), target = slashed(link.suffix);
        const std::string right = content::WriteShellLink(
            content::ShellLinkTo("C:\\Exam\\" + task + std::string(link.suffix), {}));
        for (Way way : {Way::Out, Way::FolderOut, Way::Loop, Way::Beside}) {
            SCOPED_TRACE(std::to_string(code) + " " + Name(way));
            const fs::path folder = root / task;
            fs::remove_all(folder);
            fs::remove_all(outside);
            File(folder, target);
            if (way == Way::Beside) {
                fs::create_directories((folder / shortcut).parent_path());
                fs::create_symlink(fs::relative(folder / target, (folder / shortcut).parent_path()),
                                   folder / shortcut);
            } else {
                LinkAnswer(folder / shortcut, way, right);
            }
            Watch();
            Globals::s_arrCheckPoint.clear();
            Grade(code);

            EXPECT_EQ(OpenedOutside(), std::vector<std::string>{});
            const CCheckPoint& point = Item(item - items.begin());
            EXPECT_EQ(point.m_bPassed, way == Way::Beside ? 1 : 0);
            EXPECT_EQ(point.m_strMessage,
                      way == Way::Beside ? graders::files::kShortcutPass : Refusal(way, shortcut));
        }
    }
}
