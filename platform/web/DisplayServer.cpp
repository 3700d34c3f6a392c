#include "platform/web/DisplayServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <system_error>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Process.h"
#include "platform/html/PageFilter.h"
#include "platform/web/DesktopBrowser.h"
#include "platform/web/DisplayProtocol.h"
#include "platform/web/FrontedServer.h"

namespace plat::web {

namespace fs = std::filesystem;

namespace {

constexpr auto kHeartbeat = std::chrono::seconds(10);
// How many of the last pictures sent ahead a stream that fell behind can still catch up on.
constexpr std::size_t kAheadKept = 32;
constexpr std::size_t kMaxRequestsPerConnection = 100000;
// How long stopping waits for the open event streams to tell their pages the end.
constexpr auto kEndToldMs = std::chrono::milliseconds(500);

void Json(httplib::Response& res, const nlohmann::json& j, int status = 200) {
    res.status = status;
    res.set_content(Dump(j), "application/json");
}

// Whether `name` names a page (the only files a frame's document is).
bool IsPageName(std::string_view name) {
    auto ends = [&](std::string_view tail) {
        return name.size() >= tail.size() &&
               std::equal(tail.begin(), tail.end(), name.end() - tail.size(),
                          [](char want, char c) {
                              return std::tolower(static_cast<unsigned char>(c)) == want;
                          });
    };
    return ends(".htm") || ends(".html");
}

void Fail(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    res.set_content(why + "\n", "text/plain; charset=utf-8");
}

// The most a post's body may hold, by route; anything else carries none.
constexpr std::size_t kMaxPostBytes = 64 * 1024;
constexpr std::size_t kMaxExternalBytes = 1 << 20;

std::size_t BodyLimit(std::string_view method, std::string_view path) {
    if (method != "POST") {
        return 0;
    }
    if (path == "/external") {
        return kMaxExternalBytes;
    }
    if (path == "/input" || path == "/dom" || path == "/answer" || path == "/screen") {
        return kMaxPostBytes;
    }
    return 0;
}

// Pictures, style sheets, scripts and fonts at a lasting address are kept by the browser: a
// page would otherwise load each of them again, one request after another. They are kept for
// this run only: the session cookie is new in every run. Anything else (pages, texts, data) is
// never stored.
bool Kept(const std::string& type) {
    return type.starts_with("image/") || type.starts_with("text/css") ||
           type.starts_with("text/javascript") || type.starts_with("font/");
}

}  // namespace

DisplayServer::DisplayServer(DisplaySource& source, DisplayServerOptions options)
    : source_(source),
      options_(std::move(options)),
      files_([this] {
          auto roots = options_.file_folders;
          roots.push_back(options_.client_folder);
          return roots;
      }()),
      epoch_(static_cast<long>(std::random_device()() >> 1)) {}

DisplayServer::~DisplayServer() {
    Stop();
}

std::string DisplayServer::base_url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string DisplayServer::NewLaunchUrl() {
    return base_url() + "/launch?token=" + guard_->NewLaunchToken();
}

bool DisplayServer::IsLaunchUrl(const std::string& url) {
    static const std::regex form(
        R"(http://127\.0\.0\.1:[1-9][0-9]{0,4}/launch\?token=[0-9a-f]{32})");
    return std::regex_match(url, form);
}

void DisplayServer::NotifyChanged() {
    {
        std::lock_guard lock(mutex_);
        ++change_count_;
    }
    changed_.notify_all();
}

void DisplayServer::NotifyPictureAhead(int surface) {
    {
        std::lock_guard lock(mutex_);
        ahead_.emplace_back(++ahead_count_, surface);
        if (ahead_.size() > kAheadKept) {
            ahead_.pop_front();
        }
    }
    changed_.notify_all();
}

bool DisplayServer::Start() {
    FrontRules rules;
    rules.admit = [this](RequestHead& head) { return Admit(head); };
    auto server = std::make_unique<FrontedServer>(std::move(rules));
    if (!server->front().Start()) {
        return false;
    }
    server_ = std::move(server);
    server_->set_payload_max_length(kMaxExternalBytes);
    server_->set_read_timeout(10, 0);
    // A response written in pieces (a video stream's header, then its first cluster) must not
    // wait for the browser's delayed acknowledgement of the piece before.
    server_->set_tcp_nodelay(true);
    // The display page and its frames post every press, release and move: a connection the
    // server closed after a few requests (the library's default is five) has the browser open
    // another on the way of the next one.
    server_->set_keep_alive_max_count(kMaxRequestsPerConnection);
    // The library listens with a queue of 5 connections waiting to be accepted (fixed in its
    // shared build), and a burst of connections past them keeps the page's next one waiting for
    // seconds. Once bound, the listening socket takes the system's longest queue: listen() on a
    // listening socket only sets its queue.
    auto listening = std::make_shared<int>(-1);
    server_->set_socket_options([listening](socket_t sock) {
        httplib::default_socket_options(sock);
        *listening = sock;
    });
    port_ = options_.port > 0
                ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                : server_->bind_to_any_port("127.0.0.1");
    server_->set_socket_options(httplib::default_socket_options);
    if (port_ > 0 && ::listen(*listening, SOMAXCONN) != 0) {
        port_ = -1;
    }
    if (port_ <= 0) {
        port_ = 0;
        server_.reset();
        return false;
    }
    guard_ = std::make_unique<RequestGuard>(port_);
    Routes();
    source_.on_changed = [this] { NotifyChanged(); };
    source_.on_picture_ahead = [this](int surface) { NotifyPictureAhead(surface); };
    source_.on_media_withdrawn = [this](const std::string& token) { EndMediaRuns(token); };
    stopping_ = false;
    thread_ = std::thread([this] {
        plat::process::NameThisThread("web-accept");
        server_->listen_after_bind();
    });
    return true;
}

void DisplayServer::Stop() {
    if (!server_) {
        return;
    }
    {
        // Every open event stream tells its page that the program ends before the
        // connections are shut (a stream whose reader is gone does not hold the end long).
        std::unique_lock lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        streams_closed_.wait_for(lock, kEndToldMs, [this] { return open_streams_ == 0; });
    }
    source_.on_changed = nullptr;
    source_.on_picture_ahead = nullptr;
    source_.on_media_withdrawn = nullptr;
    EndMediaRuns({});
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    static_cast<FrontedServer&>(*server_).front().Stop();
    server_.reset();
}

std::string DisplayServer::root() const {
    return guard_ ? guard_->root() : std::string("/");
}

int DisplayServer::Admit(RequestHead& head) const {
    // Only the launch address comes without the secret; it carries its one-time token.
    if (TargetPath(head.target) != "/launch") {
        auto inside = guard_->WithoutSecret(head.target);
        if (!inside) {
            return 403;
        }
        head.target = std::move(*inside);
    }
    if (head.chunked) {
        return 411;  // a body is taken only with its length told first
    }
    return head.content_length > BodyLimit(head.method, TargetPath(head.target)) ? 413 : 0;
}

void DisplayServer::HandOn(const std::string& route, const std::string& body) {
    if (route == "/input") {
        source_.OnInput(ParseInput(body));
    } else {
        DomPost p = ParseDomEvent(body);
        source_.OnDomEvent(p.surface, p.event);
    }
}

void DisplayServer::Routes() {
    httplib::Server& s = *server_;
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Content-Security-Policy", "frame-ancestors 'self'");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("Referrer-Policy", "no-referrer");
        res.set_header("Cache-Control", "no-store");
        // Nothing is compressed: on the loopback the library's brotli (at its highest quality)
        // cost far more time than the bytes it saved, for every page, script, reply and display
        // list. The library compresses what the request accepts; the request object is the
        // library's own, not const, so the header can be dropped here.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        auto verdict =
            guard_->Check(req.method, req.get_header_value("Host"), req.get_header_value("Origin"),
                          req.get_header_value("Cookie"), req.path == "/launch");
        if (verdict == RequestGuard::Verdict::Forbid) {
            Fail(res, 403, "forbidden");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    s.Get("/launch", [this](const httplib::Request& req, httplib::Response& res) {
        if (!guard_->SpendLaunchToken(req.get_param_value("token"))) {
            Fail(res, 403, "this address has been used; start the display again");
            return;
        }
        res.set_header("Set-Cookie", guard_->SetCookieHeader());
        // The display is reached from this page, not by a redirect: the browser sends the
        // cookie (SameSite=Strict) only with requests the display's own pages make, also
        // when the launch came from a page in a file.
        res.set_content(LeadOnPage(guard_->root()), "text/html; charset=utf-8");
    });
    s.Get("/", [this](const httplib::Request&, httplib::Response& res) { DisplayPage(res); });
    s.Get(R"(/([A-Za-z0-9_\-]+\.(js|css|html|png|svg)))",
          [this](const httplib::Request& req, httplib::Response& res) {
              ClientFile(req.matches[1], res);
          });
    s.Get("/events",
          [this](const httplib::Request& req, httplib::Response& res) { Events(req, res); });
    s.Get(R"(/picture/(\d{1,9}))", [this](const httplib::Request& req, httplib::Response& res) {
        auto picture = source_.GetPicture(std::stoi(req.matches[1]));
        if (!picture) {
            // A window can go between the list that named its picture and the browser's
            // fetch of it; the next list drops it. Nothing to show, and no failure.
            res.status = 204;
            res.set_header("Cache-Control", "no-store");
            return;
        }
        res.set_content(std::move(picture->bytes), picture->type);
    });
    s.Get(R"(/files/(\d{1,18})/(\d{1,3})/(.+))",
          [this](const httplib::Request& req, httplib::Response& res) { LastingFile(req, res); });
    s.Get(R"(/page/(\d{1,9})/(\d{1,18})/(.+))",
          [this](const httplib::Request& req, httplib::Response& res) { PageFile(req, res); });

    s.Get(R"(/media/([0-9a-f]{32}))",
          [this](const httplib::Request& req, httplib::Response& res) { Media(req, res); });

    auto post = [&s](const char* path, auto fn) {
        s.Post(path, [fn](const httplib::Request& req, httplib::Response& res) {
            try {
                fn(req, res);
            } catch (const ProtocolError& e) {
                Fail(res, 400, e.what());
            }
        });
    };
    // A page's posts are handed on in the order the page made them (PostOrder).
    auto ordered = [this](const std::string& route) {
        return [this, route](const httplib::Request& req, httplib::Response& res) {
            PostPlace place = ParsePostPlace(req.body);
            PostOrder::Turn turn(order_, place.doc, place.seq, place.answered);
            if (turn.Fresh(place.seq)) {
                HandOn(route, req.body);
            }
            Json(res, {{"ok", true}});
        };
    };
    post("/input", ordered("/input"));
    post("/dom", ordered("/dom"));
    post("/external", [this](const httplib::Request& req, httplib::Response& res) {
        PostPlace place = ParsePostPlace(req.body);
        auto earlier = ParseEarlierPosts(req.body);
        ExternalPost p = ParseExternalCall(req.body);
        long first = place.seq;
        std::vector<long> numbers;
        for (const auto& [route, body] : earlier) {
            PostPlace e = ParsePostPlace(body);
            if (e.doc != place.doc || e.seq <= 0 || e.seq >= place.seq ||
                (!numbers.empty() && e.seq <= numbers.back())) {
                throw ProtocolError("earlier post out of place");
            }
            numbers.push_back(e.seq);
            first = std::min(first, e.seq);
        }
        PostOrder::Turn turn(order_, place.doc, first, place.answered);
        for (std::size_t i = 0; i < earlier.size(); ++i) {
            if (turn.Fresh(numbers[i])) {
                HandOn(earlier[i].first, earlier[i].second);
            }
            turn.Done(numbers[i]);
        }
        auto result = source_.OnExternalCall(p.surface, p.generation, p.method, p.args, p.form);
        turn.Done(place.seq);
        if (!result) {
            Json(res, {{"ok", false}}, 404);
            return;
        }
        Json(res, {{"ok", true}, {"result", *result}});
    });
    post("/answer", [this](const httplib::Request& req, httplib::Response& res) {
        PostPlace place = ParsePostPlace(req.body);
        PostOrder::Turn turn(order_, place.doc, place.seq, place.answered);
        auto [prompt, answer] = ParsePromptAnswer(req.body);
        source_.OnPromptAnswer(prompt, answer);
        Json(res, {{"ok", true}});
    });
    post("/screen", [this](const httplib::Request& req, httplib::Response& res) {
        PostPlace place = ParsePostPlace(req.body);
        PostOrder::Turn turn(order_, place.doc, place.seq, place.answered);
        auto [w, h] = ParseScreenSize(req.body);
        source_.OnScreenSize(w, h);
        Json(res, {{"ok", true}});
    });
}

void DisplayServer::DisplayPage(httplib::Response& res) {
    auto file = files_.Find(options_.client_folder, "index.html");
    auto page = file ? plat::ReadFile(*file) : std::nullopt;
    if (!page) {
        Fail(res, 404, "not found");
        return;
    }
    // The display list as it is now goes with the page, so that the client draws the display
    // without waiting for its event stream to open. "<" is escaped so that no text in it can end
    // the script element.
    std::string json = Dump(ToJson(CurrentList()));
    std::string script = "<script>window.__vestroDisplay = ";
    for (char c : json) {
        script += c == '<' ? std::string("\\u003c") : std::string(1, c);
    }
    script += ";</script>";
    std::size_t at = page->find("</head>");
    page->insert(at == std::string::npos ? page->size() : at, script);
    res.set_content(std::move(*page), "text/html; charset=utf-8");
}

DisplayList DisplayServer::CurrentList() {
    long now;
    {
        std::lock_guard lock(mutex_);
        now = change_count_;
    }
    DisplayList list = source_.GetDisplayList();
    list.version = now;
    return list;
}

void DisplayServer::Events(const httplib::Request&, httplib::Response& res) {
    // What this stream has sent: the change it last told, the version of each picture it sent or
    // the lists it sent named, and the pictures sent ahead it has seen.
    struct Stream {
        // Counts the stream out of the open ones when it goes (told the end, or its reader
        // gone): stopping no longer waits for it.
        DisplayServer* server = nullptr;
        ~Stream() {
            std::lock_guard lock(server->mutex_);
            --server->open_streams_;
            server->streams_closed_.notify_all();
        }
        long sent = 0;
        bool first = true;
        std::map<int, long> pictures;
        long ahead_seen = 0;
    };
    auto stream = std::make_shared<Stream>();
    stream->server = this;
    {
        std::lock_guard lock(mutex_);
        stream->ahead_seen = ahead_count_;  // a new stream starts from the display as it is
        ++open_streams_;
    }
    res.set_header("X-Accel-Buffering", "no");
    res.set_chunked_content_provider("text/event-stream", [this, stream](std::size_t,
                                                                         httplib::DataSink& sink) {
        long now;
        std::vector<int> ahead;
        {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, kHeartbeat, [&] {
                return stopping_ || change_count_ != stream->sent ||
                       ahead_count_ != stream->ahead_seen;
            });
            now = change_count_;
            for (const auto& [count, surface] : ahead_) {
                if (count > stream->ahead_seen) {
                    ahead.push_back(surface);
                }
            }
            stream->ahead_seen = ahead_count_;
        }
        if (stopping_) {
            // The program ends: the page says so and stops asking for the stream again.
            const std::string end = "event: end\ndata: {}\n\n";
            sink.write(end.data(), end.size());
            sink.done();
            return true;
        }
        if (now == stream->sent && ahead.empty()) {
            std::string beat = ": still here\n\n";
            return sink.write(beat.data(), beat.size());
        }
        // A picture sent ahead goes at once; the list that names it later does not bring
        // it again.
        std::string chunk;
        for (int surface : ahead) {
            auto picture = source_.GetPicture(surface);
            auto was = stream->pictures.find(surface);
            if (picture && (was == stream->pictures.end() || was->second != picture->version)) {
                chunk += PictureEvent(surface, picture->version, picture->type, picture->bytes);
                stream->pictures[surface] = picture->version;
            }
        }
        if (now != stream->sent) {
            stream->sent = now;
            // A picture that changed since this stream's last list comes before the list,
            // so the client shows it without asking for it. The stream's first list brings
            // none: the client has what the display page named, and asks for the rest.
            const DisplayList list = CurrentList();
            std::map<int, long> pictures;
            for (const Surface& s : list.surfaces) {
                if (s.kind != Surface::Kind::Picture) {
                    continue;
                }
                pictures[s.id] = s.version;
                auto was = stream->pictures.find(s.id);
                if (stream->first || (was != stream->pictures.end() && was->second == s.version)) {
                    continue;
                }
                if (auto picture = source_.GetPicture(s.id)) {
                    chunk += PictureEvent(s.id, s.version, picture->type, picture->bytes);
                }
            }
            stream->pictures = std::move(pictures);
            stream->first = false;
            chunk += "event: display\ndata: " + Dump(ToJson(list)) + "\n\n";
        }
        return chunk.empty() || sink.write(chunk.data(), chunk.size());
    });
}

void DisplayServer::Media(const httplib::Request& req, httplib::Response& res) {
    const std::string token = req.matches[1];
    const std::string from = req.get_param_value("from");
    if (from.size() > 9 || from.find_first_not_of("0123456789") != std::string::npos) {
        Fail(res, 400, "from is a number of milliseconds");
        return;
    }
    auto file = source_.GetMediaFile(token);
    if (!file || stopping_) {
        Fail(res, 404, "no such video");
        return;
    }
    auto run = std::make_shared<MediaRun>(
        *file, from.empty() ? 0 : std::stoll(from),
        [this, token](const plat::media::RunResult& r) { source_.OnMediaRunEnded(token, r); });
    std::shared_ptr<MediaRun> older;
    {
        std::lock_guard lock(media_mutex_);
        older = std::exchange(media_runs_[token], run);
    }
    if (older) {
        older->Stop();  // a newer request for the same video replaces its run
    }
    res.set_header("X-Accel-Buffering", "no");
    res.set_chunked_content_provider(
        "video/webm",
        [run](std::size_t, httplib::DataSink& sink) {
            std::string chunk;
            switch (run->TakeAll(chunk, std::chrono::milliseconds(200))) {
                case ChunkQueue::Take::Data:
                    return sink.write(chunk.data(), chunk.size());
                case ChunkQueue::Take::Empty:
                    return true;
                case ChunkQueue::Take::Ended:
                    sink.done();
                    return true;
            }
            return false;
        },
        // The response is over: sent whole, or the connection closed.
        [this, token, run](bool) {
            run->Stop();
            std::lock_guard lock(media_mutex_);
            auto it = media_runs_.find(token);
            if (it != media_runs_.end() && it->second == run) {
                media_runs_.erase(it);
            }
        });
}

void DisplayServer::EndMediaRuns(const std::string& token) {
    std::vector<std::shared_ptr<MediaRun>> ending;
    {
        std::lock_guard lock(media_mutex_);
        for (auto it = media_runs_.begin(); it != media_runs_.end();) {
            if (token.empty() || it->first == token) {
                ending.push_back(it->second);
                it = media_runs_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& run : ending) {
        run->Stop();
    }
}

void DisplayServer::PageFile(const httplib::Request& req, httplib::Response& res) {
    auto page = source_.GetPage(std::stoi(req.matches[1]));
    std::string rest = req.matches[3];
    const bool current = page && std::to_string(page->generation) == req.matches[2].str();
    // A page asked for by a generation gone (written again, another page shown, the window gone
    // meanwhile: the display list that named it was overtaken) is answered with no content: the
    // frame keeps what it shows and the next list brings the page as it is now. Nothing failed.
    if (!current && IsPageName(rest)) {
        res.status = 204;
        return;
    }
    if (!page || page->file.empty()) {
        Fail(res, 404, "no such page");
        return;
    }
    if (rest == page->file.filename().string()) {
        std::error_code ec;
        if (fs::path real = fs::canonical(page->file, ec); !ec) {
            std::lock_guard lock(mutex_);
            shown_pages_.insert(real);
        }
        res.set_content(WithBase(page->html, page->file.parent_path()), "text/html; charset=utf-8");
        return;
    }
    auto file = files_.Find(page->file.parent_path(), rest);
    if (!file || !Servable(*file)) {
        Fail(res, 404, "not found");
        return;
    }
    SendFile(*file, res);
}

std::string DisplayServer::WithBase(const std::string& html, const fs::path& folder) {
    // The bridge script, which the filter put first into the head, lies below the root as
    // every address of the display does.
    const std::string_view bridge_url = plat::html::kBridgeScriptUrl;
    const std::string bridge = "<script src=\"" + std::string(bridge_url) + "\"";
    std::string out = html;
    const std::size_t at = out.find(bridge);
    if (at != std::string::npos) {
        out.replace(at, bridge.size(),
                    "<script src=\"" + root() + std::string(bridge_url.substr(1)) + "\"");
    }
    auto place = files_.PlaceOf(folder);
    if (!place) {
        return out;  // its files are only to be had beside the page's own address
    }
    {
        std::lock_guard lock(mutex_);
        page_folders_.try_emplace(place->path, folder);
    }
    // Before the bridge script: the base must come before anything that names a file.
    out.insert(at == std::string::npos ? 0 : at, "<base href=\"" + root() + "files/" +
                                                     std::to_string(epoch_.Current()) + "/" +
                                                     place->url + "\">");
    return out;
}

bool DisplayServer::Servable(const fs::path& file) {
    if (StaticFiles::PageLoads(file)) {
        return true;
    }
    std::lock_guard lock(mutex_);
    return shown_pages_.count(file) != 0;
}

void DisplayServer::LastingFile(const httplib::Request& req, httplib::Response& res) {
    // Only files below the folder of a page that was shown, as at the page's own address.
    const std::string wanted = req.matches[2].str() + "/" + req.matches[3].str();
    std::optional<fs::path> file;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [place, folder] : page_folders_) {
            if (!file && wanted.starts_with(place)) {
                file = files_.Find(folder, std::string_view(wanted).substr(place.size()));
            }
        }
    }
    if (!file || !Servable(*file)) {
        Fail(res, 404, "not found");
        return;
    }
    bool kept = Kept(StaticFiles::ContentType(*file, {}));
    if (kept) {
        epoch_.Note(*file);
    }
    SendFile(*file, res, kept);
}

void DisplayServer::ClientFile(const std::string& name, httplib::Response& res) {
    auto file = files_.Find(options_.client_folder, name);
    if (!file) {
        Fail(res, 404, "not found");
        return;
    }
    SendFile(*file, res, true);  // the client's files do not change while the program runs
}

void DisplayServer::SendFile(const fs::path& file, httplib::Response& res, bool cacheable) {
    auto bytes = plat::ReadFile(file);
    if (!bytes) {
        Fail(res, 404, "not found");
        return;
    }
    std::string type = StaticFiles::ContentType(file, *bytes);
    if (cacheable && Kept(type)) {
        res.headers.erase("Cache-Control");
        res.set_header("Cache-Control", "private, max-age=86400, immutable");
        res.set_header("Vary", "Cookie");
    }
    res.set_content(std::move(*bytes), type);
}

}  // namespace plat::web
