// A hand-in killed half-way: a child process hands paper 1 in and is killed with SIGKILL between
// the hand-in's rows or inside the replace of .test.st; a fresh load of the records then sees
// the old results or the whole attempt with its wrong list, never a part.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CKM.h"
#include "app/CTest.h"
#include "exam/ExamScreen.h"
#include "platform/base/AtomicFile.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ScreenSeams.h"

namespace {

enum class Kill { Never, BetweenRows, InsideReplace };

CTest& PaperOne() {
    return *Globals::s_pCurKM->m_arrTest.front();
}

}  // namespace

class HandInKill : public PracticeFixture {
protected:
    // Hands paper 1 in (1001 and 3001 done, 1004 and 1136 not) in a child process killed at
    // `kill`; true when the child died as asked (or ended normally for Kill::Never).
    bool HandInInChild(bool database, Kill kill) {
        Globals::CloseConnection();
        Globals::s_pConnection.reset();  // without the database the records are files
        const pid_t pid = fork();
        if (pid == 0) {
            if (database) {
                Globals::OpenConnection();
            }
            test_support::FakeScreenHost host;
            host.m_pCurKM = Globals::s_pCurKM;
            ExamScreen exam(host);
            ExamScreenSeam::SetPaper(exam, &PaperOne());
            exam.Paper()->m_tStart = Globals::Clock().WallTime() - 600;
            Record(1001)->m_bDoneInTest = 1;
            Record(3001)->m_bDoneInTest = 1;
            if (kill == Kill::BetweenRows) {
                ExamScreenSeam::SetBetweenRows(exam, [] { ::raise(SIGKILL); });
            } else if (kill == Kill::InsideReplace) {
                plat::SetReplaceFileProbe([](const std::filesystem::path& file) {
                    if (file.filename() == ".test.st") {
                        ::raise(SIGKILL);
                    }
                });
            }
            exam.ShowScore();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return kill == Kill::Never ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                                   : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The temporary copies of record files in the resource folder.
    std::vector<std::filesystem::path> ReplaceCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& e : std::filesystem::directory_iterator(home / "resource")) {
            if (e.path().filename().string().find(".tmp-") != std::string::npos) {
                copies.push_back(e.path());
            }
        }
        return copies;
    }

    static int Count(const std::string& table) {
        plat::db::Recordset rs =
            Globals::s_pConnection->Query("select count(*) as n from " + table);
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }

    // The records as the next start loads them.
    void LoadAfresh(bool database) {
        Globals::FreeCatalogue();
        Globals::LoadKMFromXML();
        if (database) {
            Globals::OpenConnection();
            Globals::loadRandomTest();
        }
        Globals::loadTestStatus();
        Globals::loadTestHistory();
    }
};

TEST_F(HandInKill, AKilledHandInLeavesTheOldResultsOrTheWholeAttempt) {
    struct Case {
        const char* name;
        bool database;
        Kill kill;
        bool whole;  // the attempt is there whole (else the old results)
    };
    for (const Case& c :
         {Case{"rows, killed between them", true, Kill::BetweenRows, false},
          Case{"rows, not killed", true, Kill::Never, true},
          Case{".test.st, killed inside its replace", false, Kill::InsideReplace, false},
          Case{".test.st, not killed", false, Kill::Never, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(HandInInChild(c.database, c.kill));
        // The next start removes the copy a replace killed half-way left behind.
        EXPECT_EQ(c.kill == Kill::InsideReplace ? 1u : 0u, ReplaceCopies().size());
        Globals::RemoveLeftoverRecordCopies();
        EXPECT_TRUE(ReplaceCopies().empty());
        LoadAfresh(c.database);
        const CTest& paper = PaperOne();
        if (c.whole) {
            EXPECT_EQ(50, paper.m_nScore);
            if (c.database) {
                ASSERT_EQ(1u, paper.m_arrRecord.size());
                EXPECT_EQ((std::vector<std::int32_t>{1004, 1136}),
                          paper.m_arrRecord[0]->m_arrWrongTMID);
            }
        } else {
            EXPECT_EQ(-1, paper.m_nScore);
            EXPECT_TRUE(paper.m_arrRecord.empty());
            if (c.database) {
                EXPECT_EQ(0, Count("tb_testerror"));
            }
        }
        // Each case starts from a sample that has never been handed in.
        Globals::CloseConnection();
        Globals::s_pConnection.reset();
        std::filesystem::remove(home / "data.mdb");
        std::filesystem::remove(home / "resource" / ".test.st");
        LoadAfresh(false);
        Globals::OpenConnection();
    }
}
