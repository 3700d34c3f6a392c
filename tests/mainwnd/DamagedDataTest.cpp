// Starts on damaged data: a database that cannot serve as the learner's records is said at start
// with the display up, a copy of it is kept and the one-instance rule holds; a catalogue cut in
// half loads its whole lines and says so; one cut or holding half the questions never costs a
// record line, however often the trainer is killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <map>
#include <random>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/DataCipher.h"
#include "platform/base/IniFile.h"
#include "tests/mainwnd/StartupFixture.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    return plat::ReadFile(file).value_or("<missing>");
}

// The copies of data.mdb that start-up kept.
std::vector<fs::path> DamagedCopies(const fs::path& home) {
    std::vector<fs::path> copies;
    for (const auto& e : fs::directory_iterator(home)) {
        if (e.path().filename().string().rfind("data.mdb.damaged-", 0) == 0) {
            copies.push_back(e.path());
        }
    }
    return copies;
}

}  // namespace

class DamagedData : public StartupFixture {
protected:
    // Runs the trainer once; answers the boxes shown, and sets `boxes_when_announced` to the
    // number of boxes there were when the display was announced (max when it never was).
    std::vector<std::string> RunShowingDisplay() {
        CVestroApp::Hooks hooks = MakeHooks();
        boxes_when_announced = std::numeric_limits<std::size_t>::max();
        const std::size_t before = desk.message_boxes().size();
        hooks.show_display = [this, before] {
            if (boxes_when_announced == std::numeric_limits<std::size_t>::max()) {
                boxes_when_announced = desk.message_boxes().size() - before;
            }
        };
        {
            CVestroApp app(home, registry, std::move(hooks));
            app.Run();
        }
        std::vector<std::string> texts;
        for (std::size_t i = before; i < desk.message_boxes().size(); ++i) {
            texts.push_back(desk.message_boxes()[i].request.text);
        }
        return texts;
    }

    std::size_t boxes_when_announced = 0;
};

TEST_F(DamagedData, AnUnusableDatabaseIsSaidAtStartKeptAsACopyAndTheRunGoesOnTheFiles) {
    SetUseDB("1");
    RunApp();  // an installation that has run once
    const std::string good = Read(home / "data.mdb");
    ASSERT_GT(good.size(), 3 * 4096u);
    std::string garbled = good;  // the first page (the schema) whole, the tables' pages not
    for (std::size_t i = 4096; i < garbled.size(); i += 7) {
        garbled[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
    }
    std::mt19937 random(52);
    std::string noise(good.size(), '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
        bool copy;
    };
    const Case cases[] = {
        {"an empty file", "", "缺少记录表", false},
        {"random bytes", noise, "已损坏", true},
        {"damaged pages", garbled, "已损坏", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& copy : DamagedCopies(home)) {
            fs::remove(copy);
        }
        fs::remove(home / "resource" / ".tm.st");
        ASSERT_TRUE(plat::ReplaceFile(home / "data.mdb", c.bytes));
        ResetGlobals();
        windows_made = 0;
        const std::vector<std::string> texts = RunShowingDisplay();
        ASSERT_EQ(1u, texts.size());
        EXPECT_NE(texts[0].find("data.mdb"), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find(c.says), std::string::npos) << texts[0];
        EXPECT_EQ(0u, boxes_when_announced);  // the display came up before the box
        EXPECT_EQ(1, windows_made);
        // The damaged file is neither used nor written on; a copy of it is kept once.
        EXPECT_EQ(c.bytes, Read(home / "data.mdb"));
        const std::vector<fs::path> copies = DamagedCopies(home);
        ASSERT_EQ(c.copy ? 1u : 0u, copies.size());
        if (c.copy) {
            EXPECT_EQ(c.bytes, Read(copies[0]));
            EXPECT_NE(texts[0].find(copies[0].filename().string()), std::string::npos);
            ResetGlobals();
            RunShowingDisplay();
            EXPECT_EQ(1u, DamagedCopies(home).size());  // the same bytes are not copied again
        }
        // The records went to the files.
        EXPECT_NE(Read(home / "resource" / ".tm.st").find("<tmid:1001>"), std::string::npos);

        // A second start while the first runs still finds it, without a word of its own.
        ASSERT_TRUE(InstanceRegistry(registry).Register(
            home, 9, {static_cast<long>(::getppid()), "LomarinOrvixOffice办公组合模块"}));
        ResetGlobals();
        windows_made = 0;
        brought.clear();
        EXPECT_TRUE(RunShowingDisplay().empty());
        EXPECT_EQ(0, windows_made);
        EXPECT_EQ(1u, brought.size());
        fs::remove_all(registry);
    }
}

// A catalogue cut in the middle of a line: the questions of its whole lines load, the learner is
// told with the display up, and the records of the questions past the cut stay as they were.
TEST_F(DamagedData, ACatalogueCutInHalfLoadsItsWholeQuestionsSaysSoAndCostsNoRecord) {
    SetUseDB("0");
    const std::string catalogue = Read(home / "db" / "main.dll");
    ResetGlobals();
    Globals::s_strExePath = home.string();
    Globals::LoadKMFromXML();
    std::vector<int> ids;
    for (const auto& tm : Globals::s_arrTM) {
        ids.push_back(tm->m_nID);
    }
    ASSERT_GT(ids.size(), 4u);
    std::string tm;
    for (int id : ids) {
        tm += "<tmid:" + std::to_string(id) + "><status:1>\r\n";
    }
    for (std::size_t cut : {catalogue.size() / 2 + 5, (catalogue.size() / 32) * 16}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(plat::ReplaceFile(home / "resource" / ".tm.st", tm));
        ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", catalogue.substr(0, cut)));
        ResetGlobals();
        const std::vector<std::string> texts = RunShowingDisplay();
        ASSERT_GE(texts.size(), 1u);
        EXPECT_NE(texts[0].find("db\\main.dll 已损坏"), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find("缺失"), std::string::npos) << texts[0];
        EXPECT_EQ(0u, boxes_when_announced);
        // The questions before the cut, in catalogue order.
        ASSERT_GT(Globals::s_arrTM.size(), 0u);
        ASSERT_LT(Globals::s_arrTM.size(), ids.size());
        for (std::size_t i = 0; i < Globals::s_arrTM.size(); ++i) {
            EXPECT_EQ(ids[i], Globals::s_arrTM[i]->m_nID);
        }
        // Every record line is still there, those past the cut as they were.
        const std::string now = Read(home / "resource" / ".tm.st");
        for (const std::string& line : plat::SplitLines(tm)) {
            EXPECT_NE(now.find(line.substr(0, line.find('>') + 1)), std::string::npos) << line;
        }
        const std::string last = "<tmid:" + std::to_string(ids.back()) + "><status:1>";
        EXPECT_NE(now.find(last), std::string::npos);
    }
}

// The trainer is killed at random moments, 100 times, while it starts, runs and exits over and
// over on a catalogue that is cut in half (its whole lines loaded) or holds only the first half of
// the questions and papers (loaded). After every kill each record line of the learner is still
// there: those of what the loaded catalogue lacks as they were.
TEST_F(DamagedData, AHundredKillsOnAHalfCatalogueLoseNoRecordLine) {
    SetUseDB("0");
    const fs::path res = home / "resource";
    const std::string whole = Read(home / "db" / "main.dll");
    auto cipher = MakeDataFileCipher(home);
    std::string plain = cipher->Decrypt(whole);
    plain.erase(plain.find_last_not_of('\0') + 1);  // the padding of the last block
    const std::vector<std::string> lines = plat::SplitLines(plain);
    // The first half of the questions, and the papers of odd ids.
    std::vector<std::string> half_lines;
    std::size_t total_questions = 0;
    for (const std::string& line : lines) {
        total_questions += line.find("<type:tm>") != std::string::npos ? 1 : 0;
    }
    std::size_t questions = 0;
    for (const std::string& line : lines) {
        questions += line.find("<type:tm>") != std::string::npos ? 1 : 0;
        const std::size_t testid = line.find("<testid:");
        const bool dropped =
            (line.find("<type:tm>") != std::string::npos && questions > total_questions / 2) ||
            (testid != std::string::npos && plat::AtoI(line.substr(testid + 8)) % 2 == 0);
        if (!dropped) {
            half_lines.push_back(line);
        }
    }
    const std::string half_questions = cipher->Encrypt(plat::JoinCrLf(half_lines));
    const std::string cut = whole.substr(0, whole.size() / 2 + 3);
    ASSERT_GT(total_questions, 20u);

    // The learner's records of every question and paper of the whole catalogue.
    ResetGlobals();
    Globals::s_strExePath = home.string();
    Globals::LoadKMFromXML();
    std::string tm, error, favorite, test;
    for (const auto& q : Globals::s_arrTM) {
        tm += "<tmid:" + std::to_string(q->m_nID) + "><status:" + std::to_string(q->m_nID % 3) +
              ">\r\n";
        if (q->m_nID % 4 == 0) {
            error += "<tmid:" + std::to_string(q->m_nID) + "><status:0>\r\n";
        }
        if (q->m_nID % 5 == 0) {
            favorite += "<tmid:" + std::to_string(q->m_nID) + "><status:1>\r\n";
        }
    }
    for (const auto& km : Globals::s_arrKM) {
        for (const auto& paper : km->m_arrTest) {
            test += "<id:" + std::to_string(paper->m_nTestID) + "><lastchange:1420113845>" +
                    "<timeused:600><score:" + std::to_string(paper->m_nTestID % 100) + ">\r\n";
        }
    }
    const std::map<std::string, std::string> records = {
        {".tm.st", tm}, {".error.dat", error}, {".favorite.dat", favorite}, {".test.st", test}};
    for (const auto& [name, text] : records) {
        ASSERT_TRUE(plat::ReplaceFile(res / name, text));
    }
    ResetGlobals();

    // How long one start and exit takes here, to spread the kills over a few of them.
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "main.dll", half_questions));
    const auto started = std::chrono::steady_clock::now();
    RunApp();
    const auto run_us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - started)
                            .count();
    ResetGlobals();
    std::uniform_int_distribution<long> delay_us(0, 2 * run_us + 1000);
    std::mt19937 random(100);
    for (int round = 0; round < 100; ++round) {
        ASSERT_TRUE(
            plat::ReplaceFile(home / "db" / "main.dll", round % 2 == 0 ? half_questions : cut));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                ResetGlobals();
                RunApp([](CVestroDlg&) {
                    if (!Globals::s_arrTM.empty()) {  // a question of the first half done
                        Globals::s_arrTM.front()->m_bMastered ^= 1;
                    }
                });
            }
        }
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (const auto& [name, text] : records) {
            const std::string now = Read(res / name);
            for (const std::string& line : plat::SplitLines(text)) {
                // The line itself, or the same record with the status the child gave it.
                const std::string key = line.substr(0, line.find('>') + 1);
                ASSERT_NE(now.find(key), std::string::npos)
                    << "round " << round << ": " << name << " lost " << line;
            }
        }
    }
}
