/*
 * Gives a test a local HTTP server, a signing key and a main window that is pointed at both. The
 * fixture writes the server's address and the public key into the installation's cfg.ini, and the
 * test sets a reply for each path. The program's requests are then recorded and answered on the
 * server's own threads, while the test runs the window's loop until a popup shows or the worker is
 * done. Routes and recorded requests are shared between those threads under one mutex. Settings
 * needed at start-up have to be written before the program is run.
 */
#pragma once
// The update server the update and notice tests talk to: cpp-httplib on 127.0.0.1 and a port of
// its own, whose routes each test sets, keeping every request it got. And an Ed25519 key made by
// the openssl command, which signs what the server hands out.

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "mainwnd/CHtmlPopupDlg.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"
#include "tests/mainwnd/StartupFixture.h"
#include "update/UpdateCheck.h"

namespace update_test {

namespace fs = std::filesystem;

// Binary, so line breaks and GBK bytes come back unchanged. A missing file reads as an empty
// string, which makes a comparison fail without an exception.
inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Spit(const fs::path& p, const std::string& data) {
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // another process can read it at once.
    std::ofstream(p, std::ios::binary) << data;
}

// One key for the whole test binary, made once.
class SigningKey {
public:
    static SigningKey& Get() {
        // Made on the first call and destroyed when the process exits, which also removes the key
        // folder.
        static SigningKey key;
        return key;
    }
    const std::string& hex() const { return hex_; }
    // The detached signature of `data`, as openssl pkeyutl -sign -rawin writes it.
    std::string Sign(const std::string& data) const {
        // Every call uses the same two file names, so writing the input, running the command and
        // reading the signature must not overlap with another call.
        std::lock_guard lock(mutex_);
        Spit(dir_ / "in", data);
        // In single quotes, so that a temp folder with blanks in its name stays one argument for
        // the shell.
        const std::string d = "'" + dir_.string() + "'";
        if (std::system(("openssl pkeyutl -sign -rawin -inkey " + d + "/key.pem -in " + d +
                         "/in -out " + d + "/in.sig")
                            .c_str()) != 0) {
            return {};
        }
        return Slurp(dir_ / "in.sig");
    }

private:
    SigningKey() {
        // The process id keeps test binaries that run at the same time out of each other's key
        // files.
        dir_ = fs::temp_directory_path() / ("update-key-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        const std::string d = "'" + dir_.string() + "'";
        // The exit code is not looked at here; if a command fails, the size test below leaves hex_
        // empty.
        [[maybe_unused]] int rc = std::system(
            ("openssl genpkey -algorithm ed25519 -out " + d + "/key.pem && " + "openssl pkey -in " +
             d + "/key.pem -pubout -outform DER -out " + d + "/pub.der")
                .c_str());
        static const char* digits = "0123456789abcdef";
        const std::string der = Slurp(dir_ / "pub.der");
        // The DER form of an Ed25519 public key is 12 bytes of header and the 32 bytes of the key,
        // 44 in all. Each key byte becomes two digits, high half first (0xA7 gives "a7"), so hex_
        // has 64.
        for (unsigned char c : der.size() == 44 ? der.substr(12) : std::string()) {
            hex_ += digits[c >> 4];
            hex_ += digits[c & 15];
        }
    }
    ~SigningKey() { fs::remove_all(dir_); }

    fs::path dir_;
    std::string hex_;
    mutable std::mutex mutex_;
};

struct Request {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> params;
};

class UpdateServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    UpdateServer() {
        // Each connection ends after one request, so no idle one keeps a server thread busy.
        server_.set_keep_alive_max_count(1);
        // Everything goes through Serve(), so a test can change its routes while the server is
        // listening; the library's own handlers are set once, before it starts.
        server_.Get(
            ".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        server_.Post(
            ".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        // Bound before the thread starts, so host() has the final port as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() acts only on a running server; without this wait a test that ends at once could
        // leave join() waiting forever.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~UpdateServer() {
        // Set before the join, because the listening thread ends only after its handlers have
        // returned, and those that wait look at this flag.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

    void Route(const std::string& path, Handler handler) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier route for the path. A request already being answered goes on with
        // the handler it started with.
        routes_[path] = std::move(handler);
    }
    void Text(const std::string& path, const std::string& body) {
        Route(path, [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        });
    }
    void Missing(const std::string& path) {
        std::lock_guard lock(mutex_);
        routes_.erase(path);
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        // A copy, because server threads may add requests while the caller goes through the list.
        return requests_;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const Request& r : Requests()) {
            out.push_back(r.path);
        }
        return out;
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    // Waits without answering until the test ends.
    bool Stopping() const { return stopping_; }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the handler runs, so a test can see a request whose answer is still
            // held back.
            requests_.push_back({req.method, req.path, {req.params.begin(), req.params.end()}});
            auto it = routes_.find(req.path);
            if (it != routes_.end()) {
                handler = it->second;
            }
        }
        // Called on a copy and without the lock, so a slow handler blocks neither other requests
        // nor a test that reads the list or sets a route.
        if (handler) {
            handler(req, res);
        } else {
            res.status = 404;
        }
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<Request> requests_;
    std::atomic<bool> stopping_{false};
};

inline constexpr const char* kUpdaterVersionPath = "/lomarin/update/AutoUpdate/version.txt";
inline constexpr const char* kUpdaterPath = "/lomarin/update/AutoUpdate/AutoUpdate.exe";
inline constexpr const char* kSignaturePath = "/lomarin/update/AutoUpdate/AutoUpdate.exe.sig";
inline constexpr const char* kDataVersionPath = "/lomarin/update/OrvixOffice/version.txt";
inline constexpr const char* kNetVerPath = "/lomarin/update/NetVer/OrvixOfficeLomarin/version.txt";

// The main window on the sample, talking to the test's server.
class UpdateFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        plat::shell::SetFailureSink(nullptr);
    }
    void TearDown() override {
        // The shell backend is shared by the whole process, so a recorder set by one test must not
        // remain for the next.
        plat::shell::SetBackend(nullptr);
        StartupFixture::TearDown();
    }

    void NameServer(bool notices) {
        const fs::path cfg = home / "cfg.ini";
        plat::WriteIniString(cfg, "Server", "UpdateHost", server.host());
        // Without notices the host is written as empty, while the start-up version check still
        // reaches this server.
        plat::WriteIniString(cfg, "Server", "NoticeHost", notices ? server.host() : "");
        plat::WriteIniString(cfg, "Server", "UpdateKey", SigningKey::Get().hex());
    }
    void SetServer(const char* key, const std::string& value) {
        plat::WriteIniString(home / "cfg.ini", "Server", key, value);
    }

    // The visible popup showing `page`, once there is one (the loop runs meanwhile).
    CHtmlPopupDlg* WaitForPopup(const std::string& page, int real_ms = 10000) {
        // Stays null when the time runs out, so callers check the result before they use it.
        CHtmlPopupDlg* found = nullptr;
        desk.pump_until(
            [&] {
                for (plat::ui::Window* w : plat::ui::Desktop::Get().VisibleTopLevels()) {
                    auto* p = dynamic_cast<CHtmlPopupDlg*>(w);
                    // Matches any part of the address and takes the first window found. A test
                    // that expects the same page twice has to close the first popup before it
                    // waits again.
                    if (p != nullptr && p->GetCurrentUrl().find(page) != std::string::npos) {
                        found = p;
                        return true;
                    }
                }
                return false;
            },
            real_ms);
        return found;
    }
    // The start-up worker has ended and the button answers.
    bool WaitForStartupWork(CVestroDlg& dlg) {
        return desk.pump_until(
            [&] { return dlg.Update().StartupWorkDone() && !dlg.Update().Updating(); }, 10000);
    }

    // Each test gets a server and a port of its own. As a member it lives until after TearDown(),
    // so it can still answer while the base fixture cleans up.
    UpdateServer server;
};

}  // namespace update_test
