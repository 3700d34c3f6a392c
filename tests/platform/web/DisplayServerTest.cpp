#include "platform/web/DisplayServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include "FakeSource.h"
#include "RawHttp.h"
#include "platform/base/AtomicFile.h"
#include "platform/web/PostOrder.h"

namespace plat::web {
namespace {

namespace fs = std::filesystem;

// How long a wait for something the server does gives up: it only decides when, far beyond what
// a loaded machine takes.
constexpr auto kServerGiveUp = std::chrono::seconds(60);

// A program folder with a resource folder (a page and a style sheet), the client folder, and a
// secret file beside the program folder that must never be served.
class DisplayServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("vestro-web-" + std::to_string(rd()));
        fs::create_directories(root_ / "home" / "resource" / "images");
        fs::create_directories(root_ / "client");
        plat::ReplaceFile(root_ / "secret.txt", "top secret");
        plat::ReplaceFile(root_ / "home" / "resource" / "style.css", "body{}");
        plat::ReplaceFile(root_ / "home" / "resource" / "images" / "a.png", "png");
        plat::ReplaceFile(root_ / "home" / "resource" / ".index.html",
                          "<html><head><title>home</title></head><body>"
                          "<!--[if lte IE 6]><p id=old></p><![endif]--></body></html>");
        plat::ReplaceFile(root_ / "client" / "index.html", "<html><head></head>shell</html>");
        fs::create_symlink(root_ / "secret.txt", root_ / "home" / "resource" / "link.txt");
        ASSERT_TRUE(
            source_.browser.Navigate((root_ / "home" / "resource" / ".index.html").string()));

        server_ = std::make_unique<DisplayServer>(
            source_, DisplayServerOptions{0, root_ / "client", {root_ / "home"}});
        ASSERT_TRUE(server_->Start());
        host_ = "127.0.0.1:" + std::to_string(server_->port());
        cookie_ = Launch();
        ASSERT_FALSE(cookie_.empty());
    }
    void TearDown() override {
        server_.reset();
        fs::remove_all(root_);
    }

    // Opens the launch address and returns the cookie it hands out ("name=value").
    std::string Launch() {
        httplib::Client c("127.0.0.1", server_->port());
        std::string url = server_->NewLaunchUrl();
        auto res = c.Get(url.substr(url.find("/launch")));
        if (!res || res->status != 200) {
            return {};
        }
        std::string set = res->get_header_value("Set-Cookie");
        return set.substr(0, set.find(';'));
    }
    // `path` below the display's secret prefix (unless it names it already).
    std::string At(const std::string& path) {
        return path.starts_with("/s/") ? path : server_->root() + path.substr(1);
    }
    httplib::Result Get(const std::string& path, httplib::Headers extra = {}) {
        httplib::Client c("127.0.0.1", server_->port());
        httplib::Headers h{{"Cookie", cookie_}};
        for (auto& kv : extra) {
            h.erase(kv.first);
            h.insert(kv);
        }
        return c.Get(At(path), h);
    }
    httplib::Result Post(const std::string& path, const std::string& body,
                         httplib::Headers extra = {}) {
        httplib::Client c("127.0.0.1", server_->port());
        httplib::Headers h{{"Cookie", cookie_}, {"Origin", "http://" + host_}};
        for (auto& kv : extra) {
            h.erase(kv.first);
            h.insert(kv);
        }
        return c.Post(At(path), h, body, "application/json");
    }
    std::string PagePath(const std::string& rest) {
        return "/page/3/" + std::to_string(source_.browser.generation()) + "/" + rest;
    }

    fs::path root_;
    testing::FakeSource source_;
    std::unique_ptr<DisplayServer> server_;
    std::string host_;
    std::string cookie_;
};

TEST_F(DisplayServerTest, LaunchAddressHandsOutAStrictHttpOnlyCookieOnce) {
    std::string url = server_->NewLaunchUrl();
    EXPECT_TRUE(
        url.starts_with("http://127.0.0.1:" + std::to_string(server_->port()) + "/launch?token="));
    EXPECT_EQ(url.size() - url.find('=') - 1, 32u);  // 128 bits in hex
    httplib::Client c("127.0.0.1", server_->port());
    std::string path = url.substr(url.find("/launch"));
    auto first = c.Get(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    // The page leads on to the display at its secret address, and the cookie is sent only
    // there: to this port's pages below that address.
    const std::string root = server_->root();
    EXPECT_TRUE(std::regex_match(root, std::regex("/s/[0-9a-f]{32}/"))) << root;
    EXPECT_NE(first->body.find("url=" + root + "\""), std::string::npos) << first->body;
    std::string set = first->get_header_value("Set-Cookie");
    EXPECT_TRUE(set.starts_with("vestro_" + std::to_string(server_->port()) + "=")) << set;
    EXPECT_NE(set.find("; Path=" + root + ";"), std::string::npos) << set;
    EXPECT_NE(set.find("HttpOnly"), std::string::npos);
    EXPECT_NE(set.find("SameSite=Strict"), std::string::npos);
    EXPECT_NE(set.substr(set.find('=') + 1, 32), root.substr(3, 32));  // two secrets, not one
    EXPECT_EQ(c.Get(path)->status, 403);                               // spent
    EXPECT_EQ(c.Get("/launch?token=00000000000000000000000000000000")->status, 403);
    EXPECT_EQ(c.Get("/launch")->status, 403);
}

TEST_F(DisplayServerTest, RefusesRequestsWithoutTheSecretOrCookieOrFromForeignHostsAndOrigins) {
    const std::string other_cookie =
        "vestro_" + std::to_string(server_->port()) + "=" + std::string(32, '0');
    const std::string value = cookie_.substr(cookie_.find('=') + 1);
    // The cookie alone, as the browser sends it to any server on 127.0.0.1, or as another
    // port's page gets it, opens nothing.
    for (const std::string& path :
         {std::string("/"), std::string("/picture/20"), std::string("/events"),
          std::string("/s/") + std::string(32, '0') + "/", std::string("/s/"),
          server_->root().substr(0, server_->root().size() - 1)}) {
        httplib::Client cl("127.0.0.1", server_->port());
        auto res = cl.Get(path, {{"Cookie", cookie_}});
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 403) << path;
        EXPECT_EQ(res->get_header_value("Referrer-Policy"), "no-referrer") << path;
        auto post = cl.Post(path == "/" ? "/input" : path,
                            {{"Cookie", cookie_}, {"Origin", "http://" + host_}},
                            R"({"kind":"down","x":1,"y":1})", "application/json");
        ASSERT_TRUE(post) << path;
        EXPECT_EQ(post->status, 403) << path;
    }
    EXPECT_TRUE(source_.inputs.empty());
    struct Case {
        const char* what;
        bool post;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"the shell with the cookie", false, {}, 200},
        {"another port's cookie with this one's secret",
         false,
         {{"Cookie", "vestro_1=" + value}},
         403},
        {"localhost by name",
         false,
         {{"Host", "localhost:" + std::to_string(server_->port())}},
         200},
        {"no cookie", false, {{"Cookie", ""}}, 403},
        {"a wrong secret", false, {{"Cookie", other_cookie}}, 403},
        {"a foreign host",
         false,
         {{"Host", "evil.example:" + std::to_string(server_->port())}},
         403},
        {"the right name on another port", false, {{"Host", "127.0.0.1:1"}}, 403},
        {"a post from this origin", true, {}, 200},
        {"a post without origin", true, {{"Origin", ""}}, 403},
        {"a post from a foreign origin", true, {{"Origin", "http://evil.example"}}, 403},
        {"a post from a look-alike origin",
         true,
         {{"Origin", "http://127.0.0.1:" + std::to_string(server_->port()) + ".evil.example"}},
         403},
        {"a post without cookie", true, {{"Cookie", ""}}, 403},
    };
    for (const auto& c : cases) {
        httplib::Client cl("127.0.0.1", server_->port());
        httplib::Headers full{{"Cookie", cookie_}, {"Origin", "http://" + host_}};
        for (const auto& kv : c.headers) {
            full.erase(kv.first);
            if (!kv.second.empty()) {
                full.insert(kv);
            }
        }
        if (!c.post) {
            full.erase("Origin");
        }
        auto res = c.post ? cl.Post(At("/screen"), full, R"({"width":800,"height":600})",
                                    "application/json")
                          : cl.Get(At("/"), full);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin")) << c.what;
        EXPECT_EQ(res->get_header_value("Content-Security-Policy"), "frame-ancestors 'self'")
            << c.what;
    }
}

TEST_F(DisplayServerTest, ServesThePageAsFilteredAndOnlyFilesInsideTheProgramFolders) {
    // Sent as it is, though the browser would take it compressed: on the loopback compressing
    // costs more than it saves.
    auto page = Get(PagePath(".index.html"), {{"Accept-Encoding", "gzip, deflate, br"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_FALSE(page->has_header("Content-Encoding"));
    // What the mirror was built from, with only a base for the files beside it.
    std::string body = page->body;
    std::smatch base;
    ASSERT_TRUE(std::regex_search(
        body, base, std::regex(R"(<base href="/s/[0-9a-f]{32}/files/\d+/0/resource/">)")))
        << body;
    body.erase(base.position(0), base.length(0));
    // The bridge script lies below the secret prefix too.
    const std::string bridge = "<script src=\"/bridge.js\"";
    std::string html = source_.browser.page()->html;
    ASSERT_NE(html.find(bridge), std::string::npos);
    html.replace(html.find(bridge), bridge.size(),
                 "<script src=\"" + server_->root() + "bridge.js\"");
    EXPECT_EQ(body, html);
    EXPECT_LT(page->body.find("<base"), page->body.find("/bridge.js"));
    EXPECT_EQ(page->body.find("id=old"), std::string::npos);

    EXPECT_EQ(Get(PagePath("style.css"))->status, 200);
    EXPECT_EQ(Get(PagePath("STYLE.CSS"))->status, 200);  // names resolve without case
    EXPECT_EQ(Get(PagePath("images/a.png"))->get_header_value("Content-Type"), "image/png");
    // A page asked for by a generation gone, or of a window gone, has no content: the frame
    // keeps what it shows (no failed request while the display catches up).
    for (const char* gone : {"/page/3/1/.index.html", "/page/3/1/other.htm", "/page/4/1/x.HTM"}) {
        auto res = Get(gone);
        ASSERT_TRUE(res) << gone;
        EXPECT_EQ(res->status, 204) << gone;
        EXPECT_EQ(res->body, "") << gone;
    }
    for (std::string bad : std::vector<std::string>{
             "../../secret.txt", "images/../../../secret.txt", "%2e%2e/%2e%2e/secret.txt",
             "..%2f..%2fsecret.txt", "/" + (root_ / "secret.txt").string(), "link.txt",
             "..\\..\\secret.txt", "C:/secret.txt"}) {
        auto res = Get(PagePath(bad));
        ASSERT_TRUE(res) << bad;
        EXPECT_EQ(res->status, 404) << bad;
        EXPECT_EQ(res->body.find("top secret"), std::string::npos) << bad;
    }
    EXPECT_EQ(Get("/page/4/1/style.css")->status, 404);  // no such surface
}

// The files beside a page come from an address the browser may keep them under; it changes
// once one of the files it got changes, and never for a file it did not get (the pages the
// program writes on every step).
TEST_F(DisplayServerTest, LetsTheBrowserKeepThePagesFilesUntilOneOfThemChanges) {
    auto base = [&] {
        auto page = Get(PagePath(".index.html"));
        std::smatch m;
        std::regex_search(
            page->body, m,
            std::regex(R"re(<base href="(/s/[0-9a-f]{32}/files/\d+/0/resource/)">)re"));
        return m.str(1);
    };
    const std::string first = base();
    ASSERT_FALSE(first.empty());
    for (const char* kept : {"images/a.png", "style.css"}) {
        auto res = Get(first + kept);
        ASSERT_EQ(res->status, 200) << kept;
        EXPECT_NE(res->get_header_value("Cache-Control").find("max-age"), std::string::npos);
        EXPECT_EQ(res->get_header_value("Vary"), "Cookie");  // never into another run
    }
    plat::ReplaceFile(root_ / "home" / "resource" / "notes.txt", "notes");
    EXPECT_EQ(Get(first + "notes.txt")->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(Get(first + ".index.html")->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(Get("/")->get_header_value("Cache-Control"), "no-store");

    plat::ReplaceFile(root_ / "home" / "resource" / ".dyxx.htm", "<html></html>");
    plat::ReplaceFile(root_ / "home" / "resource" / "notes.txt", "other notes");
    EXPECT_EQ(base(), first);

    // Changed, and asked for again at the old address before the next page.
    plat::ReplaceFile(root_ / "home" / "resource" / "images" / "a.png", "png 2");
    EXPECT_EQ(Get(first + "images/a.png")->body, "png 2");
    const std::string second = base();
    EXPECT_NE(second, first);
    // Changed after it was sent, not asked for since.
    plat::ReplaceFile(root_ / "home" / "resource" / "images" / "a.png", "png 3");
    EXPECT_NE(base(), second);

    // Only below the folders of the pages shown, as beside the page.
    plat::ReplaceFile(root_ / "home" / "records.png", "the learner's");
    for (std::string bad : {"/files/1/0/../secret.txt", "/files/1/0/resource/link.txt",
                            "/files/1/0/%2e%2e/secret.txt", "/files/1/9/resource/style.css",
                            "/files/1/0/records.png", "/files/1/0/resource/../records.png"}) {
        auto res = Get(bad);
        ASSERT_TRUE(res) << bad;
        EXPECT_EQ(res->status, 404) << bad;
    }
}

TEST_F(DisplayServerTest, DeliversInputEventsCallsAndAnswers) {
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":10,"y":20,"button":2,"ctrl":true})")->status,
              200);
    EXPECT_EQ(Post("/input", R"({"kind":"keydown","vk":116,"surface":3})")->status, 200);
    auto call =
        Post("/external", R"({"surface":3,"generation":1,"method":"join","args":["a","中"]})");
    ASSERT_TRUE(call);
    EXPECT_EQ(nlohmann::json::parse(call->body)["result"], "a;中;");
    EXPECT_EQ(Post("/external", R"({"surface":3,"generation":1,"method":"nope"})")->status, 404);
    EXPECT_EQ(Post("/dom", R"({"surface":3,"generation":9,"path":[{"tag":"a","id":"btn_min",
        "classes":["x"]}],"form":[{"id":"match","type":"text","value":"v"}]})")
                  ->status,
              200);
    EXPECT_EQ(Post("/answer", R"({"prompt":4,"answer":6})")->status, 200);

    // Bad bodies are refused before they reach the program.
    for (const char* bad : {"", "[]", "{", R"({"kind":"fly"})", R"({"kind":"down","button":9})",
                            R"({"kind":"keydown","vk":"x"})"}) {
        EXPECT_EQ(Post("/input", bad)->status, 400) << bad;
    }
    EXPECT_EQ(Post("/screen", R"({"width":0,"height":600})")->status, 400);

    std::lock_guard lock(source_.mutex);
    ASSERT_EQ(source_.inputs.size(), 2u);
    EXPECT_EQ(source_.inputs[0].kind, ClientInput::Kind::ButtonDown);
    EXPECT_EQ(source_.inputs[0].button, ClientInput::Button::Right);
    EXPECT_TRUE(source_.inputs[0].ctrl);
    EXPECT_EQ(source_.inputs[0].x, 10);
    EXPECT_EQ(source_.inputs[1].vk, 116);
    ASSERT_EQ(source_.events.size(), 1u);
    EXPECT_EQ(source_.events[0].generation, 9);
    EXPECT_EQ(source_.events[0].path[0].id, "btn_min");
    EXPECT_EQ(source_.events[0].form[0].value, "v");
    EXPECT_EQ(source_.answers, (std::vector<std::pair<int, int>>{{4, 6}}));
}

// A page sends its posts at once, numbered; they may arrive in any order and are handed on in
// the page's. Another page's posts, and unnumbered ones, do not wait for them.
TEST_F(DisplayServerTest, HandsOnAPagesPostsInTheOrderThePageMadeThem) {
    std::thread late([&] {
        EXPECT_EQ(Post("/input", R"({"kind":"up","x":3,"doc":"a","seq":3})")->status, 200);
    });
    std::thread later([&] {
        EXPECT_EQ(Post("/input", R"({"kind":"move","x":2,"doc":"a","seq":2})")->status, 200);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Post("/input", R"({"kind":"move","x":9,"doc":"b","seq":1})")->status, 200);
    EXPECT_EQ(Post("/input", R"({"kind":"move","x":8})")->status, 200);
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":1,"doc":"a","seq":1})")->status, 200);
    late.join();
    later.join();
    // A call carries the posts the browser has not had answered; it goes after them, and the
    // second copy of such a post, arriving late, is dropped.
    auto call = Post("/external", R"({"surface":3,"generation":1,"method":"join","args":["x"],
        "doc":"a","seq":5,"before":[{"url":"/input","body":{"kind":"move","x":4,"doc":"a","seq":4}}]})");
    EXPECT_EQ(call->status, 200);
    EXPECT_EQ(Post("/input", R"({"kind":"move","x":4,"doc":"a","seq":4})")->status, 200);
    EXPECT_EQ(Post("/input", R"({"kind":"move","x":6,"doc":"a","seq":6})")->status, 200);
    for (
        const char* bad :
        {R"({"kind":"move","doc":"a","seq":-1})",
         R"({"surface":3,"generation":1,"method":"join","doc":"a","seq":7,"before":[{"url":"/answer","body":{}}]})",
         R"({"surface":3,"generation":1,"method":"join","doc":"a","seq":7,"before":[{"url":"/input","body":{"kind":"move","doc":"c","seq":6}}]})"}) {
        EXPECT_EQ(
            Post(std::string(bad).find("method") != std::string::npos ? "/external" : "/input", bad)
                ->status,
            400)
            << bad;
    }
    std::lock_guard lock(source_.mutex);
    std::vector<int> order;
    for (const ClientInput& in : source_.inputs) {
        order.push_back(in.x);
    }
    EXPECT_EQ(order, (std::vector<int>{9, 8, 1, 2, 3, 4, 6}));
}

// A page quiet while hundreds of other pages posted (the server forgot it) goes on at once:
// its posts say the earlier ones were answered. One still out keeps its place, and a post
// claiming an answer to itself or a later one is refused.
TEST_F(DisplayServerTest, APostNeverWaitsForPostsThePageHadAnswered) {
    EXPECT_EQ(Post("/screen", R"({"width":800,"height":600,"doc":"d","seq":1})")->status, 200);
    for (int i = 0; i < 300; ++i) {
        std::string other =
            R"({"kind":"move","x":0,"doc":"p)" + std::to_string(i) + R"(","seq":1})";
        ASSERT_EQ(Post("/input", other)->status, 200);
    }
    // Two posts out of order, the later first, on page `doc` whose first post was answered; how
    // long the two took.
    auto out_of_order = [&](const std::string& doc) {
        const auto start = std::chrono::steady_clock::now();
        std::thread late([&] {
            EXPECT_EQ(Post("/input",
                           R"({"kind":"down","x":3,"doc":")" + doc + R"(","seq":3,"answered":1})")
                          ->status,
                      200);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(
            Post("/input", R"({"kind":"down","x":2,"doc":")" + doc + R"(","seq":2,"answered":1})")
                ->status,
            200);
        late.join();
        return std::chrono::steady_clock::now() - start;
    };
    const auto forgotten = out_of_order("d");
    // The same on a page the server still knows, in the same run.
    EXPECT_EQ(Post("/input", R"({"kind":"move","x":0,"doc":"e","seq":1})")->status, 200);
    const auto known = out_of_order("e");
    // Neither waited for the post the server had forgotten: that wait alone would add the
    // program's own PostOrder::kWaitMs (2 s) to what the same posts take on a known page.
    EXPECT_LT(forgotten, known + std::chrono::milliseconds(PostOrder::kWaitMs / 2));
    for (const char* bad : {R"({"kind":"up","doc":"d","seq":4,"answered":4})",
                            R"({"kind":"up","doc":"d","seq":4,"answered":-1})"}) {
        EXPECT_EQ(Post("/input", bad)->status, 400) << bad;
    }
    std::lock_guard lock(source_.mutex);
    std::vector<int> order;
    for (const ClientInput& in : source_.inputs) {
        if (in.kind == ClientInput::Kind::ButtonDown) {
            order.push_back(in.x);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 2, 3}));  // each page's in its own order
}

// The display page comes with the display list as it is, so that the client draws it without
// waiting for the event stream; no text in the list can end its script.
TEST_F(DisplayServerTest, ServesTheDisplayPageWithTheDisplayListInIt) {
    {
        std::lock_guard lock(source_.mutex);
        Prompt p;
        p.caption = "</script><script>alert(1)</script>";
        source_.list.prompts.push_back(p);
    }
    auto res = Get("/");
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(res->body.size()));
    const std::string start = "<script>window.__vestroDisplay = ";
    std::size_t at = res->body.find(start);
    ASSERT_NE(at, std::string::npos) << res->body;
    std::size_t end = res->body.find(";</script>", at);
    ASSERT_NE(end, std::string::npos);
    std::string json = res->body.substr(at + start.size(), end - at - start.size());
    EXPECT_EQ(json.find('<'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(json)["prompts"][0]["caption"],
              "</script><script>alert(1)</script>");
    EXPECT_EQ(res->body.substr(end), ";</script></head>shell</html>");  // at the end of the head
}

TEST_F(DisplayServerTest, PushesTheDisplayListWhenItChanges) {
    {
        std::lock_guard lock(source_.mutex);
        Surface s;
        s.id = 7;
        s.width = 40;
        source_.list.surfaces.push_back(s);
    }
    std::string received;
    httplib::Client c("127.0.0.1", server_->port());
    std::thread poke([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server_->NotifyChanged();
    });
    c.Get(At("/events"), httplib::Headers{{"Cookie", cookie_}},
          [&](const char* data, std::size_t n) {
              received.append(data, n);
              return received.find("\"id\":7") == std::string::npos;  // stop once it came
          });
    poke.join();
    EXPECT_NE(received.find("event: display"), std::string::npos);
    EXPECT_NE(received.find("\"kind\":\"picture\""), std::string::npos);
}

// When the program ends, an open event stream tells its page so before the server goes, and the
// end does not wait for the stream's heartbeat.
TEST_F(DisplayServerTest, StoppingTellsEveryOpenStreamTheEnd) {
    std::string received;
    std::atomic<bool> listening{false};
    std::thread reader([&] {
        httplib::Client c("127.0.0.1", server_->port());
        c.Get(At("/events"), httplib::Headers{{"Cookie", cookie_}},
              [&](const char* data, std::size_t n) {
                  received.append(data, n);
                  listening = true;
                  return true;
              });
    });
    server_->NotifyChanged();  // the stream's first list
    while (!listening) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto started = std::chrono::steady_clock::now();
    server_->Stop();
    reader.join();
    // Well before the heartbeat would have woken the stream: the program's own constant
    // (kHeartbeat, 10 s, DisplayServer.cpp), the only other thing that wakes it.
    constexpr auto kStreamHeartbeat = std::chrono::seconds(10);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kStreamHeartbeat / 2);
    EXPECT_NE(received.find("event: display"), std::string::npos);
    EXPECT_TRUE(received.ends_with("event: end\ndata: {}\n\n")) << received;
}

// A picture that changed since the stream's last list comes on the stream ahead of the list, as
// an event of its own with the bytes in base64; the stream's first list and a list in which the
// picture stayed as it was bring none (the client has those, or asks for them). A picture the
// program sends ahead comes at once, alone, and the list that names it then does not bring it
// again.
TEST_F(DisplayServerTest, TheEventStreamBringsAChangedPictureAheadOfItsList) {
    auto set_picture = [&](long version, char bytes) {
        std::lock_guard lock(source_.mutex);
        source_.list.surfaces.clear();
        Surface s;
        s.id = 7;
        s.kind = Surface::Kind::Picture;
        s.version = version;
        source_.list.surfaces.push_back(s);
        source_.picture_version = bytes;
    };
    set_picture(1, '1');
    std::string received;
    std::mutex mutex;
    std::condition_variable got;
    // The whole events received so far (each ends with an empty line).
    auto events = [&] {
        std::vector<std::string> out;
        for (std::size_t at = 0; (at = received.find("event: ", at)) != std::string::npos;) {
            std::size_t end = received.find("\n\n", at);
            if (end == std::string::npos) {
                break;
            }
            out.push_back(received.substr(at, end - at));
            at = end;
        }
        return out;
    };
    auto lists = [&] {
        auto all = events();
        return std::count_if(all.begin(), all.end(),
                             [](const std::string& e) { return e.starts_with("event: display"); });
    };
    auto wait_for = [&](long count) {
        std::unique_lock lock(mutex);
        return got.wait_for(lock, kServerGiveUp, [&] { return lists() >= count; });
    };
    auto wait_for_events = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        return got.wait_for(lock, kServerGiveUp, [&] { return events().size() >= count; });
    };
    httplib::Client c("127.0.0.1", server_->port());
    std::thread reader([&] {
        c.Get(At("/events"), httplib::Headers{{"Cookie", cookie_}},
              [&](const char* data, std::size_t n) {
                  std::lock_guard lock(mutex);
                  received.append(data, n);
                  got.notify_all();
                  return lists() < 4;
              });
    });
    server_->NotifyChanged();  // the first list
    ASSERT_TRUE(wait_for(1));
    server_->NotifyChanged();  // the picture as it was
    ASSERT_TRUE(wait_for(2));
    set_picture(3, '3');
    server_->NotifyChanged();
    ASSERT_TRUE(wait_for(3));
    set_picture(5, '5');
    server_->NotifyPictureAhead(7);
    ASSERT_TRUE(wait_for_events(5));
    server_->NotifyChanged();  // the list naming it
    ASSERT_TRUE(wait_for(4));
    reader.join();

    const std::vector<std::string> all = events();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(all[0].starts_with("event: display"));
    EXPECT_TRUE(all[1].starts_with("event: display"));
    ASSERT_TRUE(all[2].starts_with("event: picture\ndata: ")) << all[2];
    auto picture = nlohmann::json::parse(all[2].substr(all[2].find('{')));
    EXPECT_EQ(picture["id"], 7);
    EXPECT_EQ(picture["version"], 3);
    EXPECT_EQ(picture["type"], "image/png");
    EXPECT_EQ(picture["data"], "iVBORyBmYWtlMw==");  // base64 of "\x89PNG fake3"
    EXPECT_TRUE(all[3].starts_with("event: display"));
    ASSERT_TRUE(all[4].starts_with("event: picture\ndata: ")) << all[4];
    auto ahead = nlohmann::json::parse(all[4].substr(all[4].find('{')));
    EXPECT_EQ(ahead["version"], 5);
    EXPECT_EQ(ahead["data"], "iVBORyBmYWtlNQ==");  // "\x89PNG fake5"
    EXPECT_TRUE(all[5].starts_with("event: display"));
}

// The resident memory of this process (the server's) in bytes.
long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6)) * 1024;
        }
    }
    return 0;
}

TEST_F(DisplayServerTest, RefusesRequestsPastTheirLimitsBeforeKeepingThem) {
    const std::string root = server_->root();
    const std::string host = "Host: " + host_ + "\r\n";
    const std::string cookie = "Cookie: " + cookie_ + "\r\nOrigin: http://" + host_ + "\r\n";
    struct Case {
        const char* what;
        std::string head;
        const char* status;
    } cases[] = {
        {"a request line past 8 KB",
         "GET " + root + std::string(8200, 'a') + " HTTP/1.1\r\n" + host, "414"},
        {"headers past 16 KB in all",
         "GET " + root + " HTTP/1.1\r\n" + host + "A: " + std::string(9000, 'a') +
             "\r\nB: " + std::string(9000, 'b') + "\r\n",
         "431"},
        {"a header line past them", "GET " + root + " HTTP/1.1\r\nA: " + std::string(20000, 'a'),
         "431"},
        {"an input post past 64 KB",
         "POST " + root + "input HTTP/1.1\r\n" + host + cookie + "Content-Length: 65537\r\n",
         "413"},
        {"a call past 1 MB",
         "POST " + root + "external HTTP/1.1\r\n" + host + cookie + "Content-Length: 1048577\r\n",
         "413"},
        {"a body on a reading request",
         "GET " + root + " HTTP/1.1\r\n" + host + cookie + "Content-Length: 10\r\n", "413"},
        {"a body of untold length",
         "POST " + root + "input HTTP/1.1\r\n" + host + cookie + "Transfer-Encoding: chunked\r\n",
         "411"},
        {"an address without the secret", "GET /picture/1 HTTP/1.1\r\n" + host + cookie, "403"},
        {"no request at all", "HELLO\r\n", "400"},
    };
    for (const auto& c : cases) {
        const std::string answer = testing::Exchange(server_->port(), c.head + "\r\n");
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.what << ": " << answer.substr(0, 40);
        EXPECT_NE(answer.find("Connection: close"), std::string::npos) << c.what;
    }
    // A post within its limit passes.
    const std::string body = R"({"kind":"down","x":1,"y":2})";
    EXPECT_TRUE(
        testing::Exchange(server_->port(), "POST " + root + "input HTTP/1.1\r\n" + host + cookie +
                                               "Connection: close\r\nContent-Length: " +
                                               std::to_string(body.size()) + "\r\n\r\n" + body)
            .starts_with("HTTP/1.1 200"));

    // Floods that are refused leave no memory behind: lines, headers and bodies of 50 MB.
    const std::string flood(50 << 20, 'a');
    const std::string line = "GET /" + flood;
    const std::string header = "GET " + root + " HTTP/1.1\r\nA: " + flood;
    const std::string post = "POST " + root + "external HTTP/1.1\r\n" + host + cookie +
                             "Content-Length: " + std::to_string(flood.size()) + "\r\n\r\n" + flood;
    const long before = ResidentBytes();
    testing::Exchange(server_->port(), line);
    testing::Exchange(server_->port(), header);
    for (int i = 0; i < 20; ++i) {
        testing::Exchange(server_->port(), post);
    }
    EXPECT_LT(ResidentBytes() - before, 20L << 20);
    EXPECT_EQ(Get("/")->status, 200);
}

// The front and the HTTP library behind it must read a head the same way: a line that ends in a
// bare LF (a blank one would end the head for one of them and not for the other) or holds a CR
// of its own is refused, and the connection closed.
TEST_F(DisplayServerTest, RefusesAHeadWithAnyLineBreakButCrLf) {
    const std::string root = server_->root();
    const std::string start = "POST " + root + "input HTTP/1.1\r\nHost: " + host_ +
                              "\r\nCookie: " + cookie_ + "\r\nOrigin: http://" + host_ +
                              "\r\nContent-Type: application/json\r\n";
    const std::string body = R"({"kind":"move","x":5,"y":5})";
    const std::string chunked = "1b\r\n" + body + "\r\n0\r\n\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a Content-Length after a bare LF",
         start + "Content-Length: " + std::to_string(body.size()) +
             "\r\n\nContent-Length: 200000\r\nConnection: close\r\n\r\n" + body},
        {"Transfer-Encoding after a bare LF",
         start + "Content-Length: 0\r\n\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
             chunked},
        {"a header line ending in a bare LF",
         start + "Connection: close\nContent-Length: 27\r\n\r\n" + body},
        {"a request line ending in a bare LF",
         "POST " + root + "input HTTP/1.1\n" + start.substr(start.find("Host:")) +
             "Content-Length: 27\r\nConnection: close\r\n\r\n" + body},
        {"a bare CR inside a header line",
         start + "X-A: a\rContent-Length: 99\r\nContent-Length: 27\r\nConnection: close\r\n\r\n" +
             body},
        {"a head ended by bare LFs only",
         start + "Content-Length: 27\r\nConnection: close\n\n" + body},
    };
    for (const auto& c : cases) {
        const std::string answer = testing::Exchange(server_->port(), c.bytes);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 400")) << c.what << ": " << answer.substr(0, 40);
        EXPECT_NE(answer.find("Connection: close"), std::string::npos) << c.what;
    }
    {
        std::lock_guard lock(source_.mutex);
        EXPECT_TRUE(source_.inputs.empty()) << "an input got through";
    }
    // The same post with every line ended in CR LF is taken.
    EXPECT_TRUE(testing::Exchange(server_->port(),
                                  start + "Content-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body)
                    .starts_with("HTTP/1.1 200"));
    std::lock_guard lock(source_.mutex);
    EXPECT_EQ(source_.inputs.size(), 1u);
}

// A request names one server: with two Host lines, the front and the checks behind it could
// each take another, so it is refused whichever comes first.
TEST_F(DisplayServerTest, RefusesARequestWithTwoHosts) {
    const std::string root = server_->root();
    const std::string right = "Host: " + host_ + "\r\n";
    const std::string foreign = "Host: evil.example:" + std::to_string(server_->port()) + "\r\n";
    const std::string rest = "Cookie: " + cookie_ + "\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* what;
        std::string hosts;
        const char* status;
    } cases[] = {
        {"the right host, then a foreign one", right + foreign, "400"},
        {"a foreign host, then the right one", foreign + right, "400"},
        {"the right host twice", right + right, "400"},
        {"the right host once", right, "200"},
    };
    for (const auto& c : cases) {
        const std::string answer =
            testing::Exchange(server_->port(), "GET " + root + " HTTP/1.1\r\n" + c.hosts + rest);
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.what << ": " << answer.substr(0, 40);
    }
}

// The queue of connections waiting to be accepted is as long as the system allows, so that a
// burst of connections does not keep the page's own waiting (the library's own queue is 5).
TEST_F(DisplayServerTest, ListensWithTheSystemsLongestQueue) {
    std::ifstream proc("/proc/sys/net/core/somaxconn");
    unsigned system_max = 0;
    ASSERT_TRUE(proc >> system_max);
    const std::optional<unsigned> queue = testing::ListenQueue(server_->port());
    ASSERT_TRUE(queue);
    EXPECT_EQ(*queue, std::min<unsigned>(system_max, SOMAXCONN));
}

TEST_F(DisplayServerTest, RefusesPostsNestedTooDeeplyAndGoesOn) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(Post("/external", R"({"surface":3,"generation":1,"method":"join","args":[],)"
                                R"("doc":"z","seq":2,"before":[{"url":"/input","body":)" +
                                    deep + "}]}")
                  ->status,
              400);
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":)" + std::string(30000, '[') + "}")->status,
              400);
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":1,"extra":)" + std::string(63, '[') +
                                 std::string(63, ']') + "}")
                  ->status,
              200);  // as deep as allowed: 64 levels with the post's own object
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":1,"extra":)" + std::string(64, '[') +
                                 std::string(64, ']') + "}")
                  ->status,
              400);
    EXPECT_EQ(Post("/input", R"({"kind":"down","x":1,"text":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)"
                             R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"]"})")
                  ->status,
              200);  // brackets in a text are no depth
    EXPECT_EQ(Get("/")->status, 200);
}

TEST_F(DisplayServerTest, ServesBesidePagesOnlyWhatPagesLoadFromInsideTheirFolder) {
    const fs::path resource = root_ / "home" / "resource";
    plat::ReplaceFile(root_ / "home" / "cfg.ini", "[Secret]");
    for (const char* record :
         {".favorite.dat", ".error.dat", ".slide.dat", "vq20261215.txt", ".raw.htm", "work.tmp"}) {
        plat::ReplaceFile(resource / record, "the learner's");
    }
    fs::create_symlink(root_ / "home" / "cfg.ini", resource / "cfg.png");
    fs::create_symlink(resource / "images" / "a.png", resource / "b.png");  // stays inside
    auto page = Get(PagePath(".index.html"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        page->body, m, std::regex(R"re(<base href="(/s/[0-9a-f]{32}/files/\d+/0/resource/)">)re")));
    const std::string base = m.str(1);
    for (const char* name : {".favorite.dat", ".error.dat", ".slide.dat", "vq20261215.txt",
                             ".raw.htm", "work.tmp", "cfg.png", "link.txt"}) {
        for (const std::string& path : {base + name, PagePath(name)}) {
            auto res = Get(path);
            ASSERT_TRUE(res) << path;
            EXPECT_EQ(res->status, 404) << path;
            EXPECT_EQ(res->body.find("the learner's"), std::string::npos) << path;
            EXPECT_EQ(res->body.find("Secret"), std::string::npos) << path;
        }
    }
    for (const char* name : {"style.css", "images/a.png", "b.png", ".index.html"}) {
        EXPECT_EQ(Get(base + name)->status, 200) << name;
    }
}

}  // namespace
}  // namespace plat::web
