#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>

#include "app/HintLineFlags.h"
#include "tests/app/records/RecordsFixture.h"

namespace fs = std::filesystem;

using RecordFiles = RecordsFixture;

namespace {

void SaveAll() {
    Globals::saveTMStatus();
    Globals::saveVideoStatus();
    Globals::saveTestStatus();
    Globals::saveFavorite();
    Globals::saveError();
}

void LoadAll() {
    Globals::loadRandomTest();
    Globals::loadVideoStatus();
    Globals::loadTMStatus();
    Globals::loadTestStatus();
    Globals::loadFavorite();
    Globals::loadError();
    Globals::loadTestHistory();
}

}  // namespace

TEST_F(RecordFiles, EveryFileRoundTripsInItsLineFormat) {
    LoadCatalogue();
    Question(1001)->m_bMastered = 1;
    Question(1003)->m_bFavorite = 1;
    Question(1003)->m_bFavReviewed = 1;
    Question(1002)->m_bFavorite = 1;
    Question(1004, 8)->m_bInErrorBook = 1;
    Question(1004, 8)->m_bErrorReviewed = 1;
    Paper(1)->m_tLastChange = 0x80000005;  // beyond 32 bits signed: stored negative
    Paper(1)->m_nTimeUsed = 1500;
    Paper(1)->m_nScore = 85;
    Video("第一课.avi")->m_nStartPos = 10;
    Video("第一课.avi")->m_nEndPos = 250;
    Video("第一课.avi")->m_nStatus = 1;
    Video("第一课.avi")->m_nTimeUsed = 95;
    SaveAll();

    EXPECT_EQ(Res(".tm.st"),
              "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n"
              "<tmid:1004><status:0>\r\n<tmid:1004><status:0>\r\n");
    EXPECT_EQ(Res(".test.st"),
              "<id:1><lastchange:-2147483643><timeused:1500><score:85>\r\n"
              "<id:2><lastchange:0><timeused:-1><score:-1>\r\n");
    EXPECT_EQ(Res(".video.st"),
              plat::text::to_gbk(
                  "<filename:第一课.avi><startpos:10><endpos:250><status:1><timeused:95>\r\n"
                  "<filename:it's.avi><startpos:0><endpos:0><status:0><timeused:0>\r\n"));
    EXPECT_EQ(Res(".favorite.dat"), "<tmid:1002><status:0>\r\n<tmid:1003><status:1>\r\n");
    EXPECT_EQ(Res(".error.dat"), "<tmid:1004><status:1>\r\n");

    LoadCatalogue();  // the next run
    LoadAll();
    EXPECT_EQ(Question(1001)->m_bMastered, 1);
    EXPECT_EQ(Question(1001)->m_bStatusStored, 1);
    EXPECT_EQ(Question(1002)->m_bFavorite, 1);
    EXPECT_EQ(Question(1002)->m_bFavReviewed, 0);
    EXPECT_EQ(Question(1003)->m_bFavReviewed, 1);
    EXPECT_EQ(Question(1001)->m_bFavorite, 0);
    // Lines name questions by id alone: the first question of the id takes them.
    EXPECT_EQ(Question(1004, 7)->m_bInErrorBook, 1);
    EXPECT_EQ(Question(1004, 7)->m_bErrorReviewed, 1);
    EXPECT_EQ(Paper(1)->m_tLastChange, -2147483643);
    EXPECT_EQ(Paper(1)->m_nTimeUsed, 1500);
    EXPECT_EQ(Paper(1)->m_nScore, 85);
    EXPECT_EQ(Paper(1)->m_bResultLoaded, 0);
    EXPECT_EQ(Paper(2)->m_nScore, -1);
    EXPECT_EQ(Video("第一课.avi")->m_nStartPos, 10);
    EXPECT_EQ(Video("第一课.avi")->m_nEndPos, 250);
    EXPECT_EQ(Video("第一课.avi")->m_nStatus, 1);
    EXPECT_EQ(Video("第一课.avi")->m_nTimeUsed, 95);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecordFiles, LoadersReadFieldByFieldAndSkipWhatTheyCannotPlace) {
    LoadCatalogue();
    // LF-only lines are read as well as CR LF ones.
    WriteRes(".tm.st",
             "<status:1><tmid:1002>\n"     // tags in the other order
             "<tmid:1003>\n"               // no status: skipped
             "<tmid:9999><status:1>\n"     // not in the catalogue
             "<tmid:1001><status:1\r\n");  // no '>': the value is empty, so 0
    WriteRes(".favorite.dat", "1003\r\n<tmid:1001>\r\n");
    WriteRes(".error.dat", "1003\r\n<tmid:1002><status:0>\r\n");
    WriteRes(".test.st",
             "<id:1><timeused:50><score:90>\r\n"     // no lastchange: nothing applied
             "<id:2><lastchange:77><score:3>\r\n");  // stops where timeused is missing
    WriteRes(".video.st",
             "<filename:  第一课.avi \t><startpos:5><endpos:9><status:1>\r\n"  // written before
             "<filename:it's.avi><startpos:4><status:1>\r\n"
             "<filename:第一课.avi<startpos:6>\r\n");  // no '>': an empty name matches nothing
    Question(1001)->m_bMastered = 1;

    LoadAll();
    EXPECT_EQ(Question(1002)->m_bMastered, 1);
    EXPECT_EQ(Question(1003)->m_bStatusStored, 0);
    EXPECT_EQ(Question(1001)->m_bMastered, 0);
    EXPECT_EQ(Question(1001)->m_bStatusStored, 1);

    EXPECT_EQ(Question(1003)->m_bFavorite, 1);  // a bare id
    EXPECT_EQ(Question(1003)->m_bFavReviewed, 0);
    EXPECT_EQ(Question(1001)->m_bFavorite, 0);
    EXPECT_EQ(Question(1003)->m_bInErrorBook, 0);  // no bare ids in the error book
    EXPECT_EQ(Question(1002)->m_bInErrorBook, 1);

    EXPECT_EQ(Paper(1)->m_nTimeUsed, -1);
    EXPECT_EQ(Paper(1)->m_nScore, -1);
    EXPECT_EQ(Paper(2)->m_tLastChange, 77);
    EXPECT_EQ(Paper(2)->m_nScore, -1);

    EXPECT_EQ(Video("第一课.avi")->m_nStartPos, 5);
    EXPECT_EQ(Video("第一课.avi")->m_nStatus, 1);
    EXPECT_EQ(Video("第一课.avi")->m_nTimeUsed, 0);  // a line without listening time
    EXPECT_EQ(Video("it's.avi")->m_nStartPos, 4);
    EXPECT_EQ(Video("it's.avi")->m_nEndPos, 0);
    EXPECT_EQ(Video("it's.avi")->m_nStatus, 0);
}

TEST_F(RecordFiles, WithTheDatabaseOpenOnlyFavouritesAndTheErrorBookAreFiles) {
    LoadCatalogue();
    const std::string tm = "<tmid:1001><status:1>\r\n";
    const std::string test = "<id:1><lastchange:5><timeused:6><score:7>\r\n";
    const std::string video = "<filename:it's.avi><startpos:1><endpos:2><status:1>\r\n";
    WriteRes(".tm.st", tm);
    WriteRes(".test.st", test);
    WriteRes(".video.st", video);
    WriteRes(".favorite.dat", "<tmid:1002><status:1>\r\n");
    WriteRes(".error.dat", "<tmid:1003><status:0>\r\n");
    OpenDatabase();

    LoadAll();
    EXPECT_EQ(Question(1001)->m_bMastered, 0);
    EXPECT_EQ(Paper(1)->m_nScore, -1);
    EXPECT_EQ(Video("it's.avi")->m_nStartPos, 0);
    EXPECT_EQ(Question(1002)->m_bFavReviewed, 1);
    EXPECT_EQ(Question(1003)->m_bInErrorBook, 1);

    Question(1001)->m_bFavorite = 1;
    Question(1003)->m_bInErrorBook = 0;
    SaveAll();
    EXPECT_EQ(Res(".tm.st"), tm);
    EXPECT_EQ(Res(".test.st"), test);
    EXPECT_EQ(Res(".video.st"), video);
    EXPECT_EQ(Res(".favorite.dat"), "<tmid:1001><status:0>\r\n<tmid:1002><status:1>\r\n");
    EXPECT_EQ(Res(".error.dat"), "");
}

TEST_F(RecordFiles, WithoutACatalogueTheSaversLeaveTheFilesAlone) {
    const std::string tm = "<tmid:1001><status:1>\r\n";
    for (const char* name : {".tm.st", ".test.st", ".video.st", ".favorite.dat", ".error.dat"}) {
        WriteRes(name, tm);
    }
    LoadAll();  // nothing to load into: no crash
    SaveAll();
    for (const char* name : {".tm.st", ".test.st", ".video.st", ".favorite.dat", ".error.dat"}) {
        EXPECT_EQ(Res(name), tm) << name;
    }
}

// A catalogue that lacks some questions, papers and videos (an older one, or one cut short) saves
// the records it holds and keeps every other line as it stands; a removal from the favourites or
// the error book of a question it holds still counts.
TEST_F(RecordFiles, LinesOfRecordsTheCatalogueLacksAreKeptAsTheyAre) {
    LoadCatalogue();
    const std::string other_video = plat::text::to_gbk("<filename:第九课.avi><startpos:7>");
    WriteRes(".tm.st", "<tmid:5001><status:2>\r\n<tmid:1001><status:0>\r\n");
    WriteRes(".test.st", "<id:9><lastchange:5><timeused:6><score:77>\r\n<id:1><score:3>\r\n");
    ASSERT_TRUE(plat::ReplaceFile(home / "resource" / ".video.st",
                                  other_video + "\r\n<filename:it's.avi><startpos:4>\r\n"));
    WriteRes(".favorite.dat", "5002\r\n<tmid:1003><status:1>\r\n<tmid:5003><status:0>\r\n");
    WriteRes(".error.dat", "<tmid:5004><status:1>\r\n\r\n<tmid:1002><status:0>\r\n");
    LoadAll();
    Question(1001)->m_bMastered = 1;
    Question(1003)->m_bFavorite = 0;     // taken out of the favourites
    Question(1002)->m_bInErrorBook = 0;  // and out of the error book
    SaveAll();

    EXPECT_EQ(Res(".tm.st"),
              "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n"
              "<tmid:1004><status:0>\r\n<tmid:1004><status:0>\r\n"
              "<tmid:5001><status:2>\r\n");
    EXPECT_EQ(Res(".test.st"),
              "<id:1><lastchange:0><timeused:-1><score:-1>\r\n"
              "<id:2><lastchange:0><timeused:-1><score:-1>\r\n"
              "<id:9><lastchange:5><timeused:6><score:77>\r\n");
    EXPECT_EQ(
        Res(".video.st"),
        plat::text::to_gbk("<filename:第一课.avi><startpos:0><endpos:0><status:0><timeused:0>\r\n"
                           "<filename:it's.avi><startpos:4><endpos:0><status:0><timeused:0>\r\n") +
            other_video + "\r\n");
    EXPECT_EQ(Res(".favorite.dat"), "5002\r\n<tmid:5003><status:0>\r\n");
    EXPECT_EQ(Res(".error.dat"), "<tmid:5004><status:1>\r\n");

    SaveAll();  // the kept lines stay once
    EXPECT_EQ(Res(".favorite.dat"), "5002\r\n<tmid:5003><status:0>\r\n");
    EXPECT_TRUE(messages.empty());
}

// Only records of a file's own kind are kept: a line that is no such record (garbage, a damaged
// or cut line, a record of another file) is not written again.
TEST_F(RecordFiles, LinesThatAreNoRecordOfTheFilesKindAreDropped) {
    LoadCatalogue();
    const std::string question = "<tmid:5001><status:2>";
    const std::string paper = "<id:9><lastchange:-5><timeused:6><score:77>";
    const std::string video = plat::text::to_gbk("<filename:第九课.avi><startpos:7>");
    const std::string garbage[] = {
        "garbage ###",
        std::string(5000, 'x'),
        std::string("\x01\xff\xfe\x00\x80<tmid:5002><status:1>", 26),
        "abc",
        "\x81",                          // a cut double-byte character
        question + "###",                // a record with garbage after it
        "<tmid:5005><status:",           // cut
        "<tmid:5005><status:1",          // cut before its last '>'
        "<tmid:5005><status:1x>",        // a value that is no number
        "<tmid:55555555555><status:1>",  // more digits than any id
        "<TMID:5005><status:1>",         // no tag of the files
        "<tmid:5005>\x01<status:1>",
        "<filename:a\x02.avi><startpos:1>",  // a control character in a file name
        "<filename:  ><startpos:1>",         // no file name
    };
    struct File {
        const char* name;
        std::string records;              // records of the file's kind the catalogue lacks
        std::vector<std::string> others;  // records of other files
    };
    const File files[] = {
        {".tm.st", question, {paper, video}},
        {".test.st", paper, {question, video}},
        {".video.st", video, {question, paper}},
        {".favorite.dat", "5002\r\n<tmid:5003><status:0>", {paper, video, "-5002", "5002x"}},
        {".error.dat", "<tmid:5004><status:1>", {paper, video, "5002"}},
    };
    auto write = [&](const File& file, bool with_garbage) {
        std::string text;
        if (with_garbage) {
            for (const std::string& line : garbage) {
                text += line + "\r\n";
            }
            for (const std::string& line : file.others) {
                text += line + "\r\n";
            }
        }
        text += file.records + "\r\n";
        if (with_garbage) {
            text += "\r\n   \r\n" + std::string(3000, '<') + "\r\n";
        }
        ASSERT_TRUE(plat::ReplaceFile(home / "resource" / file.name, text));
    };
    // The files as the records alone make them ...
    std::vector<std::string> clean;
    for (const File& file : files) {
        write(file, false);
    }
    SaveAll();
    for (const File& file : files) {
        clean.push_back(Res(file.name));
        EXPECT_NE(std::string::npos, clean.back().find(file.records)) << file.name;
    }
    // ... are what they become with every line that is no record of their kind among them.
    for (const File& file : files) {
        write(file, true);
    }
    LoadAll();
    SaveAll();
    for (std::size_t i = 0; i < std::size(files); ++i) {
        EXPECT_EQ(clean[i], Res(files[i].name)) << files[i].name;
    }
    EXPECT_TRUE(messages.empty());
}

// A full disk (or a failing device) while a record file is replaced: the learner is told in
// Chinese what was not saved and where; the file keeps what it held.
TEST_F(RecordFiles, ARecordFileThatCannotBeWrittenIsSaidAndKeepsItsLines) {
    LoadCatalogue();
    const std::string tm = "<tmid:1001><status:1>\r\n";
    WriteRes(".tm.st", tm);
    WriteRes(".method.st", "10010101\r\n");
    for (const auto& [error, says] :
         {std::pair{std::errc::no_space_on_device, "磁盘空间不足，题目完成情况未能保存"},
          std::pair{std::errc::io_error, "无法写入 resource\\.tm.st，题目完成情况未能保存"}}) {
        messages.clear();
        plat::SetWriteFailureProbe([error = error](const fs::path& file) {
            return file.filename() == ".tm.st" || file.filename() == ".method.st"
                       ? std::make_error_code(error)
                       : std::error_code();
        });
        Question(1002)->m_bMastered = 1;
        Globals::saveTMStatus();
        std::int32_t done = 1, stored = 0;
        const std::vector<std::vector<HintLineFlags>> lines = {{{&done, &stored}}};
        Globals::saveTMMethod(1002, lines);
        plat::SetWriteFailureProbe(nullptr);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_NE(messages[0].find(says), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("resource\\.tm.st"), std::string::npos) << messages[0];
        EXPECT_NE(messages[1].find("操作方法记录"), std::string::npos) << messages[1];
        EXPECT_EQ(Res(".tm.st"), tm);
        EXPECT_EQ(Res(".method.st"), "10010101\r\n");
        EXPECT_EQ(stored, 0);  // tried again by the next save
        for (const auto& e : fs::directory_iterator(home / "resource")) {
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
        }
    }
}

TEST_F(RecordFiles, MethodsUsedAreAppendedOnce) {
    std::int32_t done[3] = {1, 0, 1}, stored[3] = {0, 0, 0};
    std::vector<std::vector<HintLineFlags>> lines = {
        {},  // frame 1 has no hint lines
        {{&done[0], &stored[0]}, {&done[1], &stored[1]}},
        {{&done[2], &stored[2]}},
    };
    WriteRes(".method.st", "10010101\r\n");
    Globals::saveTMMethod(1001, lines);
    done[1] = 1;
    Globals::saveTMMethod(1001, lines);
    EXPECT_EQ(Res(".method.st"), "10010101\r\n10010201\r\n10010301\r\n10010202\r\n");
    EXPECT_EQ(stored[1], 1);

    Globals::loadTMMethod(1001, lines);  // no database: nothing to load from
    EXPECT_TRUE(messages.empty());
}

// A child process saves the question statuses over and over, switching between two states; it
// is killed at random moments. Every time, the file holds one state or the other, whole.
TEST_F(RecordFiles, KillingASaveLeavesTheOldOrTheNewFile) {
    Globals::s_arrKM.push_back(std::make_unique<CKM>());
    Globals::s_pCurKM = Globals::s_arrKM.back().get();
    for (int id = 1; id <= 20000; ++id) {
        Globals::s_arrTM.push_back(std::make_unique<CTM>());
        Globals::s_arrTM.back()->m_nID = id;
    }
    auto set_all = [](int status) {
        for (auto& tm : Globals::s_arrTM) {
            tm->m_bMastered = status;
        }
    };
    set_all(0);
    Globals::saveTMStatus();
    const std::string zero = Res(".tm.st");
    set_all(1);
    Globals::saveTMStatus();
    const std::string one = Res(".tm.st");
    ASSERT_NE(zero, one);
    ASSERT_GT(zero.size(), 300000u);

    // Kills spread over a few whole saves, so that they land in every phase of one.
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        Globals::saveTMStatus();
    }
    auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now() - started)
                       .count() /
                   3;
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay_us(0, 6 * save_us + 20000);
    int rounds_with_a_save = 0;
    for (int round = 0; round < 40; ++round) {
        // The child's first save writes the other state, so any save it finishes shows.
        const std::string before = Res(".tm.st");
        const int first_status = before == one ? 0 : 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int status = first_status;; status ^= 1) {
                set_all(status);
                Globals::saveTMStatus();
            }
        }
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int wstatus = 0;
        ::waitpid(child, &wstatus, 0);
        ASSERT_TRUE(WIFSIGNALED(wstatus));
        const std::string now = Res(".tm.st");
        ASSERT_TRUE(now == zero || now == one) << "round " << round << ": " << now.size();
        rounds_with_a_save += now != before ? 1 : 0;
    }
    // The child did save while the rounds ran, so kills landed among real writes. (How many
    // rounds see a finished save depends on the machine's load, so only "some" is required.)
    EXPECT_GT(rounds_with_a_save, 0);
}
