// The office process behind the document reader: started at the first document and shared by
// the next ones, recovered after it dies or hangs, never left running, and never a way for a
// learner's file to change anything. Each test starts as few offices as it can: they are slow.

#include "platform/office/OfficeConverter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "tests/platform/office/OfficeTestSupport.h"
#include "tests/support/LocalHttpServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using office_test::Alive;
using office_test::Fixture;
using office_test::ReadBytes;
using office_test::Stored;
using office_test::TempFolder;
using office_test::WriteBytes;
using plat::office::Error;
using plat::office::ErrorKind;
using plat::office::Family;
using plat::office::OfficeConverter;

// The error a call raises, or nothing.
std::optional<Error> ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e;
    }
    return std::nullopt;
}

bool IsZip(const fs::path& file) {
    return ReadBytes(file).rfind("PK\x03\x04", 0) == 0;
}

std::vector<pid_t> ChildrenNamed(pid_t parent, const std::string& name);

// How long a wait for an office to end gives up: it only decides when, far beyond what a loaded
// machine takes.
constexpr auto kOfficeGiveUp = 60s;

bool WaitUntilDead(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Alive(pid)) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Sets an environment variable for the test's scope; the office inherits it when it starts.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = getenv(name)) {
            m_old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(OfficeConverter, OneLazyOfficeServesEveryDocumentAndRecoversFromDeathAndHangs) {
    TempFolder home, work;
    ScopedEnv homeEnv("HOME", home.path().string());
    OfficeConverter converter;
    EXPECT_FALSE(converter.OfficePid()) << "the office started before the first document";

    // Many documents of the three families, one office.
    struct Good {
        const char* name;
        Family family;
        const char* extension;
    };
    const Good goods[] = {{"plain.doc", Family::Word, ".docx"},
                          {"plain.xls", Family::Spreadsheet, ".xlsx"},
                          {"plain.ppt", Family::Presentation, ".pptx"},
                          {"plain.doc", Family::Word, ".docx"}};
    std::optional<pid_t> office;
    for (const Good& g : goods) {
        const fs::path learner = work.path() / g.name;
        fs::copy_file(Stored(g.name), learner, fs::copy_options::overwrite_existing);
        const std::string before = ReadBytes(learner);
        const auto changed = fs::last_write_time(learner);

        const fs::path ooxml = converter.ConvertToOoxml(learner, g.family);
        EXPECT_EQ(ooxml.extension(), g.extension);
        EXPECT_TRUE(IsZip(ooxml)) << ooxml;
        EXPECT_EQ(ReadBytes(learner), before) << "the learner's file was changed";
        EXPECT_EQ(fs::last_write_time(learner), changed);
        EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1)
            << "something was written beside the learner's file";
        fs::remove(learner);

        ASSERT_TRUE(converter.OfficePid());
        if (office) {
            EXPECT_EQ(converter.OfficePid(), office) << "a second office was started";
        }
        office = converter.OfficePid();
    }

    // Bad files give a clear error; the office is recovered for the next document if one of
    // them brought it down.
    std::mt19937 random(20);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    const std::string doc = ReadBytes(Stored("plain.doc"));
    std::string damaged = doc;  // still a Word file to the detection, but its text is gone
    std::fill(damaged.begin() + doc.size() / 4, damaged.begin() + doc.size() / 2, '\0');
    const std::string ppt = ReadBytes(Stored("plain.ppt"));
    converter.StoreAs(Fixture("plain.fodt"), work.path() / "text.odt", "writer8");
    struct Bad {
        const char* name;
        std::string bytes;
        Family family;
        const char* text;  // the error's text begins with this
    };
    const Bad bads[] = {
        {"truncated.doc", doc.substr(0, doc.size() / 2), Family::Word, "文件已损坏或不是Word文档"},
        {"truncated.ppt", ppt.substr(0, ppt.size() / 3), Family::Presentation,
         "文件已损坏或不是PowerPoint演示文稿"},
        {"damaged.doc", damaged, Family::Word, "文件已损坏，无法打开"},
        {"noise.xls", noise, Family::Spreadsheet, "文件已损坏或不是Excel工作簿"},
        {"noise.doc", noise, Family::Word, "文件已损坏或不是Word文档"},
        {"opendocument.doc", ReadBytes(work.path() / "text.odt"), Family::Word,
         "文件已损坏或不是Word文档"},
        {"sheet.doc", ReadBytes(Stored("plain.xls")), Family::Word, "文件已损坏或不是Word文档"},
        {"slides.xls", ppt, Family::Spreadsheet, "文件已损坏或不是Excel工作簿"},
    };
    for (const Bad& b : bads) {
        const fs::path learner = work.path() / b.name;
        WriteBytes(learner, b.bytes);
        std::optional<Error> e = ErrorOf([&] { converter.ConvertToOoxml(learner, b.family); });
        ASSERT_TRUE(e) << b.name << " was converted";
        EXPECT_EQ(e->kind(), ErrorKind::BadFile) << b.name;
        EXPECT_EQ(std::string(e->what()).rfind(b.text, 0), 0u) << b.name << ": " << e->what();
        EXPECT_NE(std::string(e->what()).find(b.name), std::string::npos) << e->what();
        EXPECT_EQ(ReadBytes(learner), b.bytes) << b.name << " was changed";
    }
    std::optional<Error> missing =
        ErrorOf([&] { converter.ConvertToOoxml(work.path() / "absent.doc", Family::Word); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind(), ErrorKind::BadFile);
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.doc"), Family::Word)));

    // An office killed from outside is replaced at the next document.
    office = converter.OfficePid();
    ASSERT_TRUE(office);
    ASSERT_EQ(kill(*office, SIGKILL), 0);
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet)));
    EXPECT_NE(converter.OfficePid(), office);
    EXPECT_FALSE(Alive(*office));

    // A hung office is killed at the time-out; the document fails and the next one works.
    office = converter.OfficePid();
    ASSERT_TRUE(office);
    converter.SetTimeout(1500ms);
    ASSERT_EQ(kill(*office, SIGSTOP), 0);
    const auto start = std::chrono::steady_clock::now();
    std::optional<Error> hung =
        ErrorOf([&] { converter.ConvertToOoxml(Stored("plain.ppt"), Family::Presentation); });
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(hung);
    EXPECT_EQ(hung->kind(), ErrorKind::Timeout) << hung->what();
    EXPECT_GE(took, 1400ms);
    EXPECT_LT(took, 10s);
    EXPECT_FALSE(Alive(*office));
    EXPECT_FALSE(converter.OfficePid());
    converter.SetTimeout(20s);
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.ppt"), Family::Presentation)));

    // Shut down, nothing is left running, and the learner's home was never written.
    office = converter.OfficePid();
    ASSERT_TRUE(office);
    converter.Shutdown();
    EXPECT_FALSE(converter.OfficePid());
    EXPECT_FALSE(Alive(*office));
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(home.path())) {
        ADD_FAILURE() << "written into $HOME: " << e.path();
    }
}

// An office program that is the real one started late, or one that never comes up, written as
// a launcher script: each run adds a line to `runs`.
fs::path Launcher(const fs::path& folder, const std::string& body) {
    const fs::path script = folder / "office-launcher";
    WriteBytes(script, "#!/bin/sh\necho run >> '" + (folder / "runs").string() + "'\n" + body);
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

int Runs(const fs::path& folder) {
    const std::string runs = fs::exists(folder / "runs") ? ReadBytes(folder / "runs") : "";
    return int(std::count(runs.begin(), runs.end(), '\n'));
}

// The office's start has a time-out of its own, well above a document's: a start slower than a
// document's time-out serves the document, and a start that fails is tried once more and then
// told apart from a missing office, with the notice of the start around it each time.
TEST(OfficeConverter, TheStartHasItsOwnTimeOutAndAFailedStartIsToldApart) {
    TempFolder work;
    std::vector<bool> notices;
    auto notice = [&](bool starting) { notices.push_back(starting); };

    // The first run (a fresh profile: it sets itself up and asks to be run again) waits longer
    // than a document may take; the document is converted all the same.
    OfficeConverter::Settings settings;
    settings.timeout = 10s;
    settings.program = Launcher(work.path(), "[ \"$(wc -l < '" + (work.path() / "runs").string() +
                                                 "')\" -gt 1 ] || sleep 11\n"
                                                 "exec /usr/lib/libreoffice/program/soffice.bin "
                                                 "\"$@\"\n");
    {
        OfficeConverter slow(settings);
        slow.SetStartNotice(notice);
        EXPECT_TRUE(IsZip(slow.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet)));
        EXPECT_TRUE(IsZip(slow.ConvertToOoxml(Stored("plain.doc"), Family::Word)));
        EXPECT_EQ(slow.StartFailures(), 0u);
    }
    EXPECT_EQ(notices, (std::vector<bool>{true, false})) << "one start, told around";

    // A program that ends at once, and one that never answers: two starts each, then the
    // start's own failure, not the family's creation failure; the runs that hung are gone.
    struct Case {
        const char* what;
        const char* body;
    };
    for (const Case& c : {Case{"ends", "exit 3\n"}, Case{"never answers", "exec sleep 600\n"}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        settings.program = Launcher(folder.path(), c.body);
        settings.startTimeout = 1500ms;
        OfficeConverter failing(settings);
        notices.clear();
        failing.SetStartNotice(notice);
        std::optional<Error> e =
            ErrorOf([&] { failing.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind(), ErrorKind::NotStarted);
        EXPECT_STREQ(e->what(), OfficeConverter::kNotStartedText);
        EXPECT_EQ(Runs(folder.path()), 2);
        EXPECT_EQ(failing.StartFailures(), 1u);
        EXPECT_FALSE(failing.OfficePid());
        EXPECT_EQ(notices, (std::vector<bool>{true, false}));
        EXPECT_TRUE(ChildrenNamed(getpid(), "sleep").empty()) << "a start that hung was left";
    }
}

// Each try of a document, as the converter begins it: the office and the time allowed.
struct Try {
    pid_t office;
    std::chrono::milliseconds allowed;
};

// A document whose office is lost (killed from outside, here while it hangs) is tried once more
// on a fresh office within what is left of its time, never a second time-out; one that timed
// out is not tried again.
// The first document of a freshly started office (which loads its filters then) is allowed the
// start's time; the next ones the document's.
TEST(OfficeConverter, ALostDocumentIsTriedAgainWithinItsTimeAndATimedOutOneIsNot) {
    std::vector<Try> tries;
    std::vector<std::thread> killers;
    bool hang = false;
    bool killFirst = true;
    OfficeConverter::Settings settings;
    settings.timeout = 4s;
    settings.startTimeout = 90s;
    // While `hang`, every try hangs (the office stops); the first one's office is killed a
    // second later.
    settings.onTry = [&](pid_t office, std::chrono::milliseconds allowed) {
        tries.push_back({office, allowed});
        if (!hang) {
            return;
        }
        kill(office, SIGSTOP);
        if (killFirst && tries.size() == 1) {
            killers.emplace_back([office] {
                std::this_thread::sleep_for(1s);
                kill(office, SIGKILL);
            });
        }
    };
    OfficeConverter converter(settings);
    // A fresh office's first document, then its next.
    auto warm = [&] {
        hang = false;
        tries.clear();
        const unsigned timeouts = converter.TimeOuts();
        EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet)));
        EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.doc"), Family::Word)));
        ASSERT_EQ(tries.size(), 2u);
        EXPECT_EQ(tries[0].allowed, 90s) << "a fresh office's first document";
        EXPECT_EQ(tries[1].allowed, 4s);
        EXPECT_EQ(converter.TimeOuts(), timeouts);
        tries.clear();
        hang = true;
    };
    warm();

    std::optional<Error> e =
        ErrorOf([&] { converter.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet); });
    for (std::thread& t : killers) {
        t.join();
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), ErrorKind::Timeout) << e->what();
    EXPECT_NE(std::string(e->what()).find("本题未评分"), std::string::npos) << e->what();
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[0].allowed, 4s);
    EXPECT_NE(tries[1].office, tries[0].office) << "not tried on a fresh office";
    EXPECT_LE(tries[1].allowed, 3s) << "the second try got more than what was left";
    EXPECT_FALSE(Alive(tries[1].office));
    EXPECT_EQ(converter.TimeOuts(), 1u);

    killFirst = false;
    warm();
    e = ErrorOf([&] { converter.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), ErrorKind::Timeout) << e->what();
    EXPECT_EQ(tries.size(), 1u) << "a document that timed out was tried again";
}

TEST(OfficeConverter, DocumentMacrosNeverRunThoughTheyWouldWithMacrosAllowed) {
    TempFolder work;
    const fs::path marker = work.path() / "macro-ran";
    ScopedEnv markerEnv("VESTRO_MACRO_MARKER", marker.string());
    struct Case {
        const char* what;
        bool runMacros;
        bool loadVisible;
        bool ran;
    };
    // The control proves that the document's load macro writes the marker when allowed to; the
    // second case takes away the hidden load, which alone would keep load macros from running.
    const Case cases[] = {{"control, macros allowed", true, true, true},
                          {"visible, macros barred", false, true, false},
                          {"as the program loads", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeConverter::Settings settings;
        settings.runMacros = c.runMacros;
        settings.loadVisible = c.loadVisible;
        OfficeConverter converter(settings);
        converter.StoreAs(Fixture("macro.fodt"), work.path() / "stored.docx", "MS Word 2007 XML");
        converter.Shutdown();
        EXPECT_TRUE(IsZip(work.path() / "stored.docx"));
        EXPECT_EQ(fs::exists(marker), c.ran);
        fs::remove(marker);
    }
}

// The processes of the command `name` whose parent is `parent`.
std::vector<pid_t> ChildrenNamed(pid_t parent, const std::string& name) {
    std::vector<pid_t> found;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
        const std::string pid = e.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::string stat;
        try {
            stat = ReadBytes(e.path() / "stat");
        } catch (const std::exception&) {
            continue;  // the process ended while the list was walked
        }
        const std::size_t close = stat.rfind(')');
        if (stat.find("(" + name + ")") == std::string::npos || close == std::string::npos) {
            continue;
        }
        int ppid = 0;
        char state = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent) {
            found.push_back(std::stoi(pid));
        }
    }
    return found;
}

// The office processes whose parent is `parent`.
std::vector<pid_t> OfficesOf(pid_t parent) {
    return ChildrenNamed(parent, "soffice.bin");
}

// The private folders of the office converters under `root`.
std::vector<fs::path> OfficeFolders(const fs::path& root) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(root)) {
        if (e.path().filename().string().rfind("vestro-office-", 0) == 0) {
            found.push_back(e.path());
        }
    }
    return found;
}

TEST(OfficeConverter, TheOfficeEndsWithTheProgramEvenWhenTheProgramIsKilled) {
    TempFolder out, temp;
    const std::string tool = std::string(VESTRO_BINARY_DIR) + "/tools/office/vestro-office-store";
    // The program's private folder goes into `temp`, where the test can see it.
    std::vector<std::string> env = {"TMPDIR=" + temp.path().string()};
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("TMPDIR=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "normal exit");
        const std::string target = (out.path() / (killed ? "killed" : "normal")).string();
        const std::string fixtures = Fixture("").string();
        char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(fixtures.c_str()),
                        const_cast<char*>(target.c_str()), nullptr};
        pid_t program = 0;
        ASSERT_EQ(posix_spawn(&program, tool.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        std::vector<pid_t> offices;
        int status = 0;
        while (waitpid(program, &status, WNOHANG) == 0) {
            for (pid_t p : OfficesOf(program)) {
                if (std::find(offices.begin(), offices.end(), p) == offices.end()) {
                    offices.push_back(p);
                }
            }
            if (killed && !offices.empty()) {
                kill(program, SIGKILL);
                waitpid(program, &status, 0);
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_FALSE(offices.empty()) << "no office was seen";
        for (pid_t p : offices) {
            EXPECT_TRUE(WaitUntilDead(p, kOfficeGiveUp))
                << "office " << p << " outlived its program";
        }
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_TRUE(OfficeFolders(temp.path()).empty()) << "the program left its folder";
        }
    }

    // The killed program could not remove its private folder; the next converter that starts
    // an office removes it (here one that finds no office, which is enough).
    ASSERT_EQ(OfficeFolders(temp.path()).size(), 1u);
    OfficeConverter::Settings settings;
    settings.program = temp.path() / "no-office";
    settings.tempRoot = temp.path();
    OfficeConverter next(settings);
    EXPECT_THROW(next.ConvertToOoxml(Stored("plain.doc"), Family::Word), Error);
    const std::vector<fs::path> left = OfficeFolders(temp.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].filename().string().find("-" + std::to_string(getpid()) + "-"),
              std::string::npos)
        << "the killed program's folder is still there: " << left[0];
}

// Documents that link a picture on this machine: even an office that shares the network (the
// program's has none of its own) fetches nothing, through the profile's settings alone. Then a
// cancel kills the office that hangs on a document at once and fails every document until the
// converter resumes, and an office left above its memory bound is ended after its document.
TEST(OfficeConverter, NoLinkIsFetchedACancelEndsAHungOfficeAndABigOfficeIsEnded) {
    std::atomic<int> requests{0};
    LocalHttpServer server;
    server.server().set_pre_routing_handler([&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.status = 404;
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Start();
    TempFolder work;
    const fs::path doc = work.path() / "linked.doc", xls = work.path() / "linked.xls",
                   ppt = work.path() / "linked.ppt";
    const std::string script =
        std::string(VESTRO_SOURCE_DIR) + "/tests/support/linked_documents.py";
    const std::string command = "/usr/bin/python3 '" + script + "' 'http://" + server.host() +
                                "/linked.png' '" + doc.string() + "' '" + xls.string() + "' '" +
                                ppt.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    OfficeConverter::Settings settings;
    settings.isolateNetwork = false;
    OfficeConverter converter(settings);
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(doc, Family::Word)));
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(xls, Family::Spreadsheet)));
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(ppt, Family::Presentation)));
    EXPECT_EQ(requests.load(), 0);

    const std::optional<pid_t> office = converter.OfficePid();
    ASSERT_TRUE(office);
    ASSERT_EQ(kill(*office, SIGSTOP), 0);
    std::optional<Error> hung;
    std::thread grading([&] {
        hung = ErrorOf([&] { converter.ConvertToOoxml(Stored("plain.xls"), Family::Spreadsheet); });
    });
    std::this_thread::sleep_for(300ms);
    const auto cancelled = std::chrono::steady_clock::now();
    converter.Cancel();
    grading.join();
    // The cancel ended the grading (not its time-out), long before that time-out would have.
    ASSERT_TRUE(hung);
    EXPECT_EQ(hung->kind(), ErrorKind::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, settings.timeout / 4);
    EXPECT_TRUE(WaitUntilDead(*office, kOfficeGiveUp));
    std::optional<Error> later =
        ErrorOf([&] { converter.ConvertToOoxml(Stored("plain.doc"), Family::Word); });
    ASSERT_TRUE(later);
    EXPECT_EQ(later->kind(), ErrorKind::Cancelled);
    EXPECT_FALSE(converter.OfficePid()) << "a cancelled converter started an office";

    converter.Resume();
    converter.SetMemoryBound(1);
    EXPECT_TRUE(IsZip(converter.ConvertToOoxml(Stored("plain.doc"), Family::Word)));
    EXPECT_FALSE(converter.OfficePid()) << "the office above its bound was kept";
}

// What a killed program left: its folder and its office's socket go; a running program's stay.
TEST(OfficeConverter, TheLeftoversOfEndedProgramsAreRemoved) {
    TempFolder temp;
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    waitpid(ended, nullptr, 0);
    const std::string uid = std::to_string(getuid());
    const fs::path oldFolder = temp.path() / ("vestro-office-" + std::to_string(ended) + "-abc");
    const fs::path liveFolder =
        temp.path() / ("vestro-office-" + std::to_string(getppid()) + "-abc");
    fs::create_directories(oldFolder / "profile");
    fs::create_directories(liveFolder);
    auto socketAt = [](const fs::path& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        close(fd);
    };
    const fs::path oldSocket = fs::path("/tmp") / ("OSL_PIPE_" + uid + "_vestro-office-" +
                                                   std::to_string(ended) + "-0123456789abcdef");
    const fs::path liveSocket =
        fs::path("/tmp") /
        ("OSL_PIPE_" + uid + "_vestro-office-" + std::to_string(getppid()) + "-0123456789abcdef");
    socketAt(oldSocket);
    socketAt(liveSocket);
    OfficeConverter::RemoveLeftovers(temp.path());
    EXPECT_FALSE(fs::exists(oldFolder));
    EXPECT_TRUE(fs::exists(liveFolder));
    EXPECT_FALSE(fs::exists(fs::symlink_status(oldSocket)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(liveSocket)));
    fs::remove(liveSocket);
}

TEST(OfficeConverter, AMissingOfficeIsTheFamilysCreationFailure) {
    TempFolder work;
    OfficeConverter::Settings settings;
    settings.program = work.path() / "no-office";
    OfficeConverter converter(settings);
    const fs::path learner = work.path() / "a.doc";
    WriteBytes(learner, "whatever");
    struct Case {
        Family family;
        const char* text;
    };
    for (const Case& c : {Case{Family::Word, "创建失败"}, Case{Family::Spreadsheet, "创建失败"},
                          Case{Family::Presentation,
                               "无法启动PowerPoint分析，请核实系统是否按照Office "
                               "PowerPoint模块，如不安装，则无法进行分析"}}) {
        std::optional<Error> e = ErrorOf([&] { converter.ConvertToOoxml(learner, c.family); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind(), ErrorKind::Unavailable);
        EXPECT_STREQ(e->what(), c.text);
    }
}

}  // namespace
