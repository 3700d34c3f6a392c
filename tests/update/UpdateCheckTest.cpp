// The update button against a server started here: a signed updater is installed and, for newer
// question data, started; anything unsigned, changed, cut, slow or too large installs and runs
// nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/update/UpdateFixture.h"
#include "update/VersionFile.h"

using namespace update_test;

namespace {

// A program that writes where it runs into "updater-ran" there.
const std::string kUpdater = "#!/bin/sh\npwd > updater-ran.tmp && mv updater-ran.tmp updater-ran\n";

// Every file of the installation but the trace logs, the generated pages and the version texts,
// each with what changes when it is written or replaced: size, time of change and inode.
std::map<std::string, std::string> Snapshot(const fs::path& home) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(home)) {
        if (!e.is_regular_file()) {
            continue;
        }
        // Relative to the installation, so that the prefixes below can be tested. It is also the
        // key under which two snapshots are compared.
        const std::string rel = fs::relative(e.path(), home).string();
        const std::string name = e.path().filename().string();
        const bool log = rel.rfind("resource/vq", 0) == 0;
        const bool page = rel.rfind("resource/.", 0) == 0;
        // cfg.ini is left out because the tests themselves rewrite it between two snapshots.
        // data.mdb stays in; only files whose names continue it with a '-' are skipped.
        if (log || page || rel == "update/AUver.txt" || rel == "update/version.txt" ||
            rel == "cfg.ini" || name.find("data.mdb-") == 0) {
            continue;
        }
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        // Even a rewrite with the same bytes shows: in place it moves the time of change, and a
        // new file renamed over the old one normally has another inode.
        files[rel] = std::to_string(st.st_size) + " " + std::to_string(st.st_ino) + " " +
                     std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return files;
}

std::vector<std::pair<std::string, std::int64_t>> LocalVersionRows(const fs::path& home) {
    std::vector<std::pair<std::string, std::int64_t>> rows;
    plat::db::Connection db;
    // Opened read-only, so that looking at the rows does not alter the file that Snapshot()
    // watches. A database that cannot be opened reads as no rows.
    if (!db.Open(home / "data.mdb", plat::db::Connection::Mode::ReadOnly)) {
        return rows;
    }
    // Ordered by rowid, so two reads of an unchanged table give equal vectors. The result of
    // MoveNext() is dropped because ok() and IsEOF() decide about the next round.
    for (plat::db::Recordset rs = db.Query("select * from tb_localversion order by rowid");
         rs.ok() && !rs.IsEOF(); (void)rs.MoveNext()) {
        // Name and path are joined by '|', so a row with an empty path reads "autoupdate.exe|".
        rows.emplace_back(rs.Field("f_filename").AsText() + "|" + rs.Field("f_path").AsText(),
                          rs.Field("f_version").AsInt64());
    }
    return rows;
}

}  // namespace

TEST(VersionFile, OnlyAFirstLineOfEightCharactersCounts) {
    // The line break counts towards the eight: "2015042\n" is seven digits and a break and passes,
    // while "20150422\n" is nine characters and fails. A "\r\n" counts as one, so "2015042\r\n"
    // passes too. Text after the first line does not matter. The literal with the zero byte is
    // split in two because "\0422" would be read as the octal escape \042 followed by '2'.
    const struct {
        std::string text;
        bool ok;
        // The leading digits only: "abcdefgh" has the right length and gives 0, and a zero byte
        // after "2015" ends the number there. Rejected texts give 0 as well, so the status has to
        // be looked at first.
        long version;
    } cases[] = {
        {"20150422", true, 20150422},
        {"20150422\n", false, 0},
        {"2015042\n", true, 2015042},
        {"2015042\r\n", true, 2015042},
        {"20150422\nmore", false, 0},
        {"2015042\nmore", true, 2015042},
        {"", false, 0},
        {"1234567", false, 0},
        {"abcdefgh", true, 0},
        {std::string(5000, '9'), false, 0},
        {std::string("2015\0"
                     "422",
                     8),
         true, 2015},
    };
    for (const auto& c : cases) {
        const VersionFileRead r = ParseVersionText(c.text);
        // The message shows at most 20 characters, which keeps the row of 5000 nines readable.
        EXPECT_EQ(r.status == VersionFileRead::Status::Ok, c.ok) << c.text.substr(0, 20);
        EXPECT_EQ(r.version, c.version) << c.text.substr(0, 20);
    }
    // A file that cannot be opened has a status of its own, apart from a file with unusable
    // content.
    EXPECT_EQ(ReadVersionFile("/nonexistent/version.txt").status,
              VersionFileRead::Status::CannotOpen);
}

// Tests that press the update button while the main window runs. Serve() sets no route for the
// start-up version check, so that gets a 404 unless a test routes it itself.
class UpdateButton : public update_test::UpdateFixture {
protected:
    // The server's updater (signed unless told) and versions.
    void Serve(const std::string& updater_version, const std::string& data_version,
               const std::string& updater = kUpdater) {
        server.Text(kUpdaterVersionPath, updater_version);
        server.Text(kDataVersionPath, data_version);
        server.Text(kUpdaterPath, updater);
        // Signs the very bytes that are served, so the pair matches for any `updater` passed in. A
        // test that needs a mismatch sets its own routes instead.
        server.Text(kSignaturePath, SigningKey::Get().Sign(updater));
    }
};

TEST_F(UpdateButton, TheSampleSaysTheUpdateCannotStart) {
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        dlg.OnBtnUpdate();
        // Looked at right after the click with no loop run in between, so the box has to come from
        // the click itself and not from a worker.
        ASSERT_FALSE(desk.message_boxes().empty());
        EXPECT_EQ(desk.message_boxes().back().request.text, "更新初始化失败，请与技术支持联系!");
        EXPECT_FALSE(dlg.Update().Updating());
    });
    // The sample names no server of this test, so neither the start-up check nor the click may
    // reach it.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UpdateButton, ASignedUpdaterIsInstalledAndTheDataIsCurrent) {
    NameServer(false);
    // The updater is newer than the installed one and the data is not. The updater is therefore
    // fetched and installed, but there is no reason to start it.
    Serve("20150423", "20150402");
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        dlg.OnBtnUpdate();
        CHtmlPopupDlg* popup = WaitForPopup(".updatesucc.htm");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetWindowRect().Size(), (plat::Size{550, 290}));
        // The generated page is GBK on disk; it is converted so that it can be searched for the
        // UTF-8 literals here.
        const std::string page = plat::text::from_gbk(Slurp(home / "resource" / ".updatesucc.htm"));
        EXPECT_NE(page.find("当前题库版本：20150402"), std::string::npos);
        EXPECT_NE(page.find("已是最新版本，无需升级"), std::string::npos);
    });
    // Ed25519 signatures are deterministic, so signing again gives the same bytes as Serve()
    // handed out.
    const std::string sig = SigningKey::Get().Sign(kUpdater);
    // Two copies are expected, one in the update folder and one in the program folder, each with
    // its signature beside it.
    EXPECT_EQ(Slurp(home / "update/AutoUpdate/AutoUpdate.exe"), kUpdater);
    EXPECT_EQ(Slurp(home / "update/AutoUpdate/AutoUpdate.exe.sig"), sig);
    EXPECT_EQ(Slurp(home / "AutoUpdate.Exe"), kUpdater);
    EXPECT_EQ(Slurp(home / "AutoUpdate.Exe.sig"), sig);
    struct stat st {};
    ASSERT_EQ(::stat((home / "AutoUpdate.Exe").c_str(), &st), 0);
    // The mask takes in the set-id and sticky bits too, so the mode has to be exactly 0755 with
    // none of them set.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(LocalVersionRows(home),
              (std::vector<std::pair<std::string, std::int64_t>>{{"autoupdate.exe|", 20150423}}));
    EXPECT_FALSE(fs::exists(home / "updater-ran"));
}

TEST_F(UpdateButton, NewerDataStartsTheSignedUpdaterInTheProgramFolderAndEndsTheWindow) {
    NameServer(false);
    Serve("20150423", "20150403");
    bool quit = false;
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        dlg.OnBtnUpdate();
        // The window ends by itself: the quit ends its loop before any close handling.
        quit = desk.pump_until([&] { return desk.desktop().QuitReceived(); });
    });
    EXPECT_TRUE(quit);
    EXPECT_TRUE(desk.message_boxes().empty());
    // The updater is a process of its own and may still be running when the window has ended, so
    // its file gets up to 300 * 10 ms = 3 s to appear.
    for (int i = 0; i < 300 && !fs::exists(home / "updater-ran"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The script writes a temporary file and renames it, so once the name exists the content is
    // complete. The path is made canonical because home may lead through a link.
    EXPECT_EQ(Slurp(home / "updater-ran"), fs::canonical(home).string() + "\n");
}

TEST_F(UpdateButton, NothingUnverifiedIsInstalledOrRun) {
    NameServer(false);
    SetServer("UpdateTimeout", "1");
    // The updater script is 66 bytes, far below this cap, so only the two oversized replies can
    // reach it.
    SetServer("UpdateMaxBytes", "4096");
    const std::string sig = SigningKey::Get().Sign(kUpdater);
    std::string changed = kUpdater;
    // Index 12 is the 'd' of "pwd"; flipping its lowest bit makes it 'e'. The length stays the
    // same, so nothing but the signature check can notice.
    changed[12] ^= 1;
    using httplib::DataSink;
    // One byte every 200 ms makes 66 bytes last about 13 s. Data keeps arriving all the time, so
    // this calls for a limit on the whole transfer and not just on the pause between two bytes.
    const auto trickle = [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kUpdater.size(), "application/octet-stream",
                                 [&](std::size_t offset, std::size_t, DataSink& sink) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                     return !server.Stopping() && sink.write(&kUpdater[offset], 1);
                                 });
    };
    // Holds the request for 300 * 10 ms = 3 s before it answers, which is past the time-out set
    // above.
    const auto silent = [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 300 && !server.Stopping(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        res.set_content(kUpdater, "application/octet-stream");
    };
    const auto cut = [&](const httplib::Request&, httplib::Response& res) {
        // Announces 166 bytes and has only 66 to send. The first call writes them all, and the
        // next one comes with offset 66 and breaks off.
        res.set_content_provider(kUpdater.size() + 100, "application/octet-stream",
                                 [&](std::size_t offset, std::size_t, DataSink& sink) {
                                     if (offset >= kUpdater.size()) {
                                         return false;  // the connection ends early
                                     }
                                     return sink.write(kUpdater.data(), kUpdater.size());
                                 });
    };
    const auto announced_huge = [&](const httplib::Request&, httplib::Response& res) {
        // Announces 1048576 bytes against a cap of 4096, so the header alone already shows that
        // the reply is too large.
        res.set_content_provider(1 << 20, "application/octet-stream",
                                 [](std::size_t, std::size_t, DataSink& sink) {
                                     const std::string block(1024, 'x');
                                     return sink.write(block.data(), block.size());
                                 });
    };
    const auto chunked_huge = [&](const httplib::Request&, httplib::Response& res) {
        // A chunked reply has no Content-Length, so the client can only notice the cap by counting
        // what arrives. The end after 64 KiB is there so that the handler finishes even if nobody
        // hangs up.
        res.set_chunked_content_provider("application/octet-stream",
                                         [&](std::size_t offset, DataSink& sink) {
                                             const std::string block(1024, 'x');
                                             if (offset > 64 * 1024 || server.Stopping()) {
                                                 sink.done();
                                                 return true;
                                             }
                                             return sink.write(block.data(), block.size());
                                         });
    };
    const auto text = [](std::string body) {
        // The handler keeps its own copy of the body, because it runs on a server thread long
        // after this call has returned.
        return [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        };
    };
    const auto missing = [](const httplib::Request&, httplib::Response& res) { res.status = 404; };

    struct Case {
        const char* what;
        UpdateServer::Handler updater;
        UpdateServer::Handler signature;
        // The page tells the kind of failure: .verfail2.htm when a download did not complete,
        // .verfail5.htm when there is no updater that passes verification.
        const char* page;
        // The defaults describe a good key, current data and a newer updater, so a row names only
        // what it spoils.
        std::string key = SigningKey::Get().hex();
        const char* data_version = "20150402";
        const char* updater_version = "20150423";
    };
    // The short body is 20 bytes with a matching length, so its download succeeds and the
    // signature rejects it, unlike the cut one. The malformed signature has 40 of its 64 bytes. In
    // the last row updater 20150422 is not newer and is not fetched, but data 20150403 is, and no
    // verified updater is installed that could be started for it.
    const Case cases[] = {
        {"one byte changed", text(changed), text(sig), ".verfail5.htm"},
        {"cut short after its announced length", cut, text(sig), ".verfail2.htm"},
        {"a short body sent whole", text(kUpdater.substr(0, 20)), text(sig), ".verfail5.htm"},
        {"trickling past the time-out", trickle, text(sig), ".verfail2.htm"},
        {"never answering", silent, text(sig), ".verfail2.htm"},
        {"Content-Length over the cap", announced_huge, text(sig), ".verfail2.htm"},
        {"chunked past the cap", chunked_huge, text(sig), ".verfail2.htm"},
        {"no signature", text(kUpdater), missing, ".verfail5.htm"},
        {"a malformed signature", text(kUpdater), text(sig.substr(0, 40)), ".verfail5.htm"},
        {"no key", text(kUpdater), text(sig), ".verfail5.htm", ""},
        {"a key of the wrong form", text(kUpdater), text(sig), ".verfail5.htm", "12345"},
        {"newer data without a verified updater", text(kUpdater), text(sig), ".verfail5.htm",
         SigningKey::Get().hex(), "20150403", "20150422"},
    };
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        // Taken only after the start-up work, so that files written during start-up do not count
        // as changes made by a case.
        const auto before = Snapshot(home);
        const auto rows = LocalVersionRows(home);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            server.Text(kUpdaterVersionPath, c.updater_version);
            server.Text(kDataVersionPath, c.data_version);
            server.Route(kUpdaterPath, c.updater);
            server.Route(kSignaturePath, c.signature);
            // Written while the program is running, so the row takes effect only because the key
            // is read again for each update.
            SetServer("UpdateKey", c.key);
            dlg.OnBtnUpdate();
            CHtmlPopupDlg* popup = WaitForPopup(c.page);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetWindowRect().Size(), (plat::Size{360, 240}));
            // The popup can show before the worker has ended. A snapshot taken earlier could miss
            // a late write, and the next row's click would be ignored.
            ASSERT_TRUE(desk.pump_until([&] { return !dlg.Update().Updating(); }));
            // Several rows expect the same page; a popup left open would be found by the next
            // row's WaitForPopup() in place of its own.
            popup->Close();
            EXPECT_EQ(Snapshot(home), before);
            EXPECT_EQ(LocalVersionRows(home), rows);
            EXPECT_TRUE(dlg.IsWindowVisible());  // the program goes on
        }
        const std::string page = plat::text::from_gbk(Slurp(home / "resource" / ".verfail5.htm"));
        EXPECT_NE(page.find("升级程序未通过校验，未安装，请与技术支持联系！"), std::string::npos);
    });
    EXPECT_FALSE(fs::exists(home / "updater-ran"));
}

TEST_F(UpdateButton, ClosingDuringASlowDownloadEndsAtOnce) {
    NameServer(false);
    Serve("20150423", "20150402");
    std::atomic<bool> answered{false};  // the server held the download its whole 30 s
    server.Route(kUpdaterPath, [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 3000 && !server.Stopping(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // True only if the loop ran its full 3000 * 10 ms. When the server is shutting down the
        // loop ends early and this stays false.
        answered = !server.Stopping();
        res.status = 500;
    });
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        dlg.OnBtnUpdate();
        // Closing has to hit a running download, so the test first waits for the request. The
        // server records it before the handler starts to wait.
        ASSERT_TRUE(desk.pump_until([&] {
            const auto paths = server.Paths();
            return std::find(paths.begin(), paths.end(), kUpdaterPath) != paths.end();
        }));
    });
    // The program ended while the server still held the download.
    EXPECT_FALSE(answered);
    EXPECT_FALSE(fs::exists(home / "AutoUpdate.Exe"));
}

namespace {

long Count(const std::vector<std::string>& paths, const std::string& path) {
    return std::count(paths.begin(), paths.end(), path);
}

}  // namespace

TEST_F(UpdateButton, VersionFilesRetriesAndClicksWhileAWorkerRuns) {
    NameServer(false);
    Serve("20150422", "20150402");
    // The start-up check waits on the server until the test lets it go.
    std::atomic<bool> release{false};
    server.Route(kNetVerPath, [&](const httplib::Request&, httplib::Response& res) {
        while (!release && !server.Stopping()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        res.status = 404;
    });
    RunApp([&](CVestroDlg& dlg) {
        // The recorded request shows that the start-up worker is in the middle of its check, held
        // by the handler above.
        ASSERT_TRUE(desk.pump_until([&] { return Count(server.Paths(), kNetVerPath) == 1; }));
        dlg.OnBtnUpdate();  // the start-up worker runs: nothing happens
        release = true;
        ASSERT_TRUE(WaitForStartupWork(dlg));
        // Checked after the worker has ended, so the early click was dropped and not kept for
        // later.
        EXPECT_EQ(Count(server.Paths(), kUpdaterVersionPath), 0);

        // "20150422\n" is nine characters and fails, so the data version is never asked for.
        // "2015042\n" is eight and reads as 2015042, which is not newer, so the data version is
        // fetched and fails in its turn. That count of 1 also shows that a malformed text is not
        // fetched again, unlike a failed request.
        const struct {
            const char* what;
            std::string updater_version;
            std::string data_version;
            const char* page;
            int version_fetches;  // of the data version
        } cases[] = {
            {"eight digits and a line break", "20150422\n", "20150402", ".verfail2.htm", 0},
            {"seven digits and a line break", "2015042\n", "20150402\n", ".verfail2.htm", 1},
            {"eight digits", "20150422", "20150402", ".updatesucc.htm", 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The counts below are for one row, so the requests of the rows before must go. The
            // routes stay.
            server.ClearRequests();
            server.Text(kUpdaterVersionPath, c.updater_version);
            server.Text(kDataVersionPath, c.data_version);
            dlg.OnBtnUpdate();
            CHtmlPopupDlg* popup = WaitForPopup(c.page);
            ASSERT_NE(popup, nullptr);
            popup->Close();
            ASSERT_TRUE(desk.pump_until([&] { return !dlg.Update().Updating(); }));
            EXPECT_EQ(Count(server.Paths(), kDataVersionPath), c.version_fetches);
            // No row offers an updater newer than the installed one, so the program file itself is
            // never fetched.
            EXPECT_EQ(Count(server.Paths(), kUpdaterPath), 0);
        }

        // The first fetch fails, the second at once goes on; a click meanwhile does nothing.
        server.ClearRequests();
        std::atomic<int> asked{0};
        server.Route(kUpdaterVersionPath, [&](const httplib::Request&, httplib::Response& res) {
            // The first answer is held back 200 ms, which leaves time for the second click to
            // arrive while the worker is still busy.
            if (++asked == 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                res.status = 500;
                return;
            }
            res.set_content("20150422", "text/plain");
        });
        dlg.OnBtnUpdate();
        dlg.OnBtnUpdate();
        ASSERT_NE(WaitForPopup(".updatesucc.htm"), nullptr);
        ASSERT_TRUE(desk.pump_until([&] { return !dlg.Update().Updating(); }));
        // One failed request and one retry. A second worker from the second click would have
        // raised this number.
        EXPECT_EQ(Count(server.Paths(), kUpdaterVersionPath), 2);
        EXPECT_EQ(Count(server.Paths(), kDataVersionPath), 1);
    });
}

TEST_F(UpdateButton, WithoutLocalVersionsNoServerVersionIsNewer) {
    NameServer(false);
    Serve("20150423", "20150403");
    plat::IniFile ini;
    ini.Load(home / "cfg.ini");
    // Both local versions go, that of the data and that of the updater, so neither comparison has
    // a value to start from.
    ini.DeleteKey("Version", "SoftVer");
    ini.DeleteKey("Version", "AUVer");
    ASSERT_TRUE(ini.Save(home / "cfg.ini"));
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_TRUE(WaitForStartupWork(dlg));
        dlg.OnBtnUpdate();
        ASSERT_NE(WaitForPopup(".updatesucc.htm"), nullptr);
        const std::string page = plat::text::from_gbk(Slurp(home / "resource" / ".updatesucc.htm"));
        // A missing local version counts as 99999999. Neither 20150403 nor 20150423 is above that,
        // so the program reports itself current and fetches no updater.
        EXPECT_NE(page.find("当前题库版本：99999999"), std::string::npos);
    });
    EXPECT_EQ(Count(server.Paths(), kUpdaterPath), 0);
    EXPECT_FALSE(fs::exists(home / "AutoUpdate.Exe"));
}
