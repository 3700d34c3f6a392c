/*
 * Exercises the static helpers of Globals against a temporary program folder: subject names, the
 * trace log, folder copy and delete, the page footer and the exam root. The state is static and
 * outlives a test, so the fixture sets the program folder and session id before each test and
 * clears them afterwards. Inside a test the order of the calls matters, because the footer is kept
 * after its first reading and log lines can wait for the folder to be known.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/DataCipher.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() /
               ("globals-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(home / "resource");
        Globals::s_strExePath = home.string();
        // The session id names the log file, resource/vq20150101-120405.txt.
        Globals::s_strSessionId = "vq20150101-120405";
        // The footer is kept for the whole process, so without this a test would see the text of
        // an earlier one.
        Globals::ResetFooterForTest();
    }
    void TearDown() override {
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        fs::remove_all(home);
    }
    std::string Read(const fs::path& p) { return plat::ReadFile(p).value_or("<missing>"); }
    fs::path home;
};

TEST_F(GlobalsTest, SubjectKeyAndName) {
    EXPECT_STREQ(Globals::GetSubjectKey(), "OrvixOffice");
    EXPECT_STREQ(Globals::GetSubjectName(), "OrvixOffice办公组合");
    Globals::s_nKmCode = 99;  // no row: the text of the previous call stays
    EXPECT_STREQ(Globals::GetSubjectKey(), "OrvixOffice");
    // The code is static too; the tests that follow expect subject 7 again.
    Globals::s_nKmCode = 7;
}

TEST_F(GlobalsTest, TraceLogLinesInOrderWithCrLf) {
    fs::path log = home / "resource" / "vq20150101-120405.txt";
    Globals::ResetLog("CVestroApp::CVestroApp exited ok!");
    Globals::WriteLog("isRunning()!");
    Globals::WriteLog("");
    Globals::WriteLog("打开题库oprecord.mdb失败");
    // An empty line still writes its line end, and text goes into the file as GBK, so the expected
    // Chinese line is converted first.
    EXPECT_EQ(Read(log), "CVestroApp::CVestroApp exited ok!\r\nisRunning()!\r\n\r\n" +
                             plat::text::to_gbk("打开题库oprecord.mdb失败") + "\r\n");

    // Deleted while running: the next line creates it again.
    fs::remove(log);
    Globals::WriteLog("again");
    EXPECT_EQ(Read(log), "again\r\n");

    // Lines are never cut, however long.
    std::string longLine(10239, 'r');
    Globals::WriteLog(longLine);
    EXPECT_EQ(Read(log), "again\r\n" + longLine + "\r\n");
}

TEST_F(GlobalsTest, LinesBeforeTheProgramFolderIsKnownAreKept) {
    // With both fields empty there is no log path yet, so the next two lines can only be held in
    // memory.
    Globals::s_strExePath.clear();
    Globals::s_strSessionId.clear();
    Globals::ResetLog("CVestroApp::CVestroApp exited ok!");
    Globals::WriteLog("CWinApp::InitInstance()!");
    Globals::s_strExePath = home.string();
    Globals::s_strSessionId = "vq20150101-120405";
    // This call finds the path and brings out the held lines ahead of its own, in the order they
    // were written.
    Globals::WriteLog("Globals::OpenConnection()!");
    EXPECT_EQ(Read(home / "resource" / "vq20150101-120405.txt"),
              "CVestroApp::CVestroApp exited ok!\r\nCWinApp::InitInstance()!\r\n"
              "Globals::OpenConnection()!\r\n");
}

TEST_F(GlobalsTest, CopyAndDeleteFoldersWithNestingAndLinks) {
    fs::path src = home / "src", outside = home / "outside";
    fs::create_directories(src / "a" / "b");
    fs::create_directories(outside);
    std::ofstream(src / "top.txt") << "top";
    std::ofstream(src / "a" / "b" / "deep.txt") << "deep";
    std::ofstream(outside / "precious.txt") << "keep me";
    // The link leads out of the tree. Copying has to make a link again and deleting has to remove
    // just the link, or the file in outside would be lost.
    fs::create_directory_symlink(outside, src / "link");

    // An empty source is refused before the target folder is made.
    EXPECT_EQ(Globals::CopyDirectory("", (home / "x").string(), false), 0);
    EXPECT_FALSE(fs::exists(home / "x"));

    EXPECT_EQ(Globals::CopyDirectory(src.string(), (home / "dst").string(), false), 1);
    EXPECT_EQ(Read(home / "dst" / "a" / "b" / "deep.txt"), "deep");
    EXPECT_TRUE(fs::is_symlink(home / "dst" / "link"));
    // With the flag set an existing file makes the copy fail.
    EXPECT_EQ(Globals::CopyDirectory(src.string(), (home / "dst").string(), true), 0);

    EXPECT_EQ(Globals::DeleteDirectory((home / "dst").string()), 1);
    EXPECT_EQ(Globals::DeleteDirectory(src.string()), 1);
    EXPECT_FALSE(fs::exists(src));
    EXPECT_EQ(Read(outside / "precious.txt"), "keep me");  // never followed the link

    // A link given as the folder is not walked.
    fs::create_directory_symlink(outside, home / "alias");
    // The folder to delete is itself a link here; the call reports failure and leaves the files
    // behind it alone.
    EXPECT_EQ(Globals::DeleteDirectory((home / "alias").string()), 0);
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

TEST_F(GlobalsTest, FooterComesFromCfgOnceAndFromContactDat) {
    plat::ReplaceFile(home / "cfg.ini", "[Version]\r\nContact=<div>cfg</div>\r\n");
    EXPECT_EQ(Globals::FooterText(), "<div>cfg</div>");
    plat::ReplaceFile(home / "cfg.ini", "[Version]\r\nContact=<div>changed</div>\r\n");
    EXPECT_EQ(Globals::FooterText(), "<div>cfg</div>");  // read once a run

    Globals::ResetFooterForTest();
    DataCipher cipher(16, kDefaultDataFileKey);
    plat::ReplaceFile(home / "contact.dat",
                      cipher.Encrypt("[Version]\r\nContact=<div>contact</div>\r\n"));
    // cfg.ini is still there with its own Contact, so this also shows that contact.dat goes first.
    EXPECT_EQ(Globals::FooterText(), "<div>contact</div>");
    // The deciphered text must not stay behind on disk.
    EXPECT_FALSE(fs::exists(home / "resource" / "contact.ini"));

    Globals::ResetFooterForTest();
    plat::ReplaceFile(home / "contact.dat", cipher.Encrypt("[Other]\r\nx=1\r\n"));
    // With a contact.dat that has no Contact the text comes from neither file: the class looked
    // for here is in none of them, so it is the built-in footer.
    EXPECT_NE(Globals::FooterText().find("class=\"text2\""), std::string::npos);

    std::FILE* page = std::fopen((home / "page.htm").c_str(), "wb");
    ASSERT_TRUE(page);
    EXPECT_TRUE(Globals::WriteFooter(page));
    std::fclose(page);
    // The page holds GBK while FooterText gives UTF-8, hence the conversion before comparing.
    EXPECT_EQ(plat::text::from_gbk(Read(home / "page.htm")), Globals::FooterText());
}

TEST_F(GlobalsTest, TheExamRootComesFromOnePlace) {
    const char* saved = std::getenv("HOME");
    // A copy is needed, because setenv may invalidate the pointer that getenv returned.
    const std::string saved_home = saved ? saved : "";
    ::setenv("HOME", "/home/learner", 1);
    EXPECT_EQ(Globals::ExamRoot(), fs::path("/home/learner/Exam"));  // no cfg.ini
    ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", "/srv/Exam"));
    EXPECT_EQ(Globals::ExamRoot(), fs::path("/srv/Exam"));
    ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", "work/../Exam"));
    // The path is also normalised: work/.. cancels out and leaves Exam directly below the program
    // folder.
    EXPECT_EQ(Globals::ExamRoot(), home / "Exam");  // relative to the program folder
    // An empty setting counts as none, so the folder below HOME is used again.
    ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", ""));
    EXPECT_EQ(Globals::ExamRoot(), fs::path("/home/learner/Exam"));
    // A HOME that was not set has to be unset again, not left as an empty string.
    if (saved) {
        ::setenv("HOME", saved_home.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}
