#pragma once
// The loopback display server: serves the display client, the pages and pictures of the
// surfaces, pushes the display list as server-sent events, and takes the learner's input, page
// events, window.external calls and prompt answers back to the program.
//
// Security: it listens on 127.0.0.1 only; its front (ConnectionFront) bounds every request's
// head, body and time and refuses any address without the run's secret prefix; every request
// then passes the RequestGuard (Host, session cookie, Origin on anything that changes state);
// responses carry no CORS headers and forbid framing by other sites; files come only from the
// configured folders (StaticFiles), and beside pages only the kinds of files pages load.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/DisplaySource.h"
#include "platform/web/FileEpoch.h"
#include "platform/web/MediaRun.h"
#include "platform/web/PostOrder.h"
#include "platform/web/RequestGuard.h"
#include "platform/web/RequestHead.h"
#include "platform/web/StaticFiles.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace plat::web {

struct DisplayServerOptions {
    int port = 0;                                     // 0: an ephemeral port
    std::filesystem::path client_folder;              // the client: res/web
    std::vector<std::filesystem::path> file_folders;  // where page files may come from
};

class DisplayServer {
public:
    DisplayServer(DisplaySource& source, DisplayServerOptions options);
    ~DisplayServer();
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    // Binds 127.0.0.1 and starts serving. False when the port cannot be had. Start hooks the
    // source's on_changed and Stop unhooks it: call both on the thread that reports changes (the
    // UI thread), and stop the server before the source goes.
    bool Start();
    void Stop();

    int port() const { return port_; }
    std::string base_url() const;
    // Where every address of the display lies ("/s/SECRET/"), for this run only.
    std::string root() const;
    // An address that opens the display once: it hands the browser its session cookie. Any
    // thread.
    std::string NewLaunchUrl();
    // Whether `url` has the form of such an address (of a display server on this machine).
    static bool IsLaunchUrl(const std::string& url);

    // The display list may have changed (any thread).
    void NotifyChanged();
    // The picture of `surface` is ready ahead of the list that will name it: every event stream
    // sends it at once (any thread).
    void NotifyPictureAhead(int surface);

private:
    // The front's decision on a whole head: takes the secret off its address; 0, or the status
    // it is refused with.
    int Admit(RequestHead& head) const;
    void Routes();
    // Hands a page's post ("/input" or "/dom") on to the program.
    void HandOn(const std::string& route, const std::string& body);
    // The display page (the client's index.html) with the display list as it is now.
    void DisplayPage(httplib::Response& res);
    DisplayList CurrentList();
    void Events(const httplib::Request& req, httplib::Response& res);
    void PageFile(const httplib::Request& req, httplib::Response& res);
    // The page's text with a base that sends its relative addresses to the lasting ones.
    std::string WithBase(const std::string& html, const std::filesystem::path& folder);
    // Whether a file beside pages may be served: a kind of file pages load (StaticFiles), or a
    // page that was shown. Records, logs and working files beside them never are.
    bool Servable(const std::filesystem::path& file);
    void ClientFile(const std::string& name, httplib::Response& res);
    // A file beside the pages at its lasting address (/files/EPOCH/ROOT/PATH), which the browser
    // may keep while the epoch lasts.
    void LastingFile(const httplib::Request& req, httplib::Response& res);
    void SendFile(const std::filesystem::path& file, httplib::Response& res,
                  bool cacheable = false);
    void Media(const httplib::Request& req, httplib::Response& res);
    // Ends the run of `token`, or every run for an empty token, and waits for them.
    void EndMediaRuns(const std::string& token);

    DisplaySource& source_;
    DisplayServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<RequestGuard> guard_;
    StaticFiles files_;
    FileEpoch epoch_;
    PostOrder order_;
    std::thread thread_;
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    long change_count_ = 1;
    // The last pictures sent ahead, each with its place in the count of all of them.
    std::deque<std::pair<long, int>> ahead_;
    long ahead_count_ = 0;
    // The folders of the pages served, by their place ("0/resource/"): /files/ serves below them.
    std::map<std::string, std::filesystem::path> page_folders_;
    // The files of the pages served (their real paths).
    std::set<std::filesystem::path> shown_pages_;
    std::atomic<bool> stopping_{false};
    int open_streams_ = 0;  // event streams that have not told their page the end
    std::condition_variable streams_closed_;

    // The running video streams, one per token: a newer request for a token ends the older run.
    std::mutex media_mutex_;
    std::map<std::string, std::shared_ptr<MediaRun>> media_runs_;
};

}  // namespace plat::web
