// The problem report's exchange against an HTTP server the test runs on 127.0.0.1: the captcha
// with its cookie, the report's fields exactly as typed, and every kind of answer.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "stats/ProblemExchange.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// The 8 bytes of the PNG signature, then text that the server completes with the number of the
// fetch, so that no two captchas have the same bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "captcha-";

// The handlers run on the HTTP server's side while a test runs on its own thread, so everything
// the POST handler touches is read and set under mutex once requests are going; captchas is atomic
// instead. http_ is declared last and therefore destroyed first, while the members its handlers
// use still exist.
class FeedbackServer {
public:
    FeedbackServer() {
        http_.server().Get("/yzmdraw", [this](const httplib::Request&, httplib::Response& res) {
            // Counts from 1, and the same number goes into the cookie and the picture: the second
            // fetch gives s2 and captcha-2, which ties a report to one captcha.
            const int n = ++captchas;
            res.set_header("Set-Cookie", "JSESSIONID=s" + std::to_string(n) + "; Path=/; HttpOnly");
            res.set_content(kPng + std::to_string(n), "image/png");
        });
        http_.server().Post("/problemyz.jsp",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                // Held for the whole handler, the slow sleep included. A test that
                                // still holds this mutex while it waits for an answer would block
                                // the handler.
                                std::lock_guard<std::mutex> lock(mutex);
                                ++posts;
                                // Kept raw besides the decoded fields: the raw body shows the
                                // encoding and order on the wire, the fields show what a server
                                // reads from it.
                                body = req.body;
                                cookie = req.get_header_value("Cookie");
                                content_type = req.get_header_value("Content-Type");
                                fields.clear();
                                // httplib keeps the parameters in a multimap, so they come out
                                // sorted by name and not in the order of the body.
                                for (const auto& [k, v] : req.params) {
                                    fields.emplace_back(k, v);
                                }
                                // The body is still set to answer below, so a "0" can arrive with
                                // status 500 and show that the status counts too.
                                if (answer_status != 200) {
                                    res.status = answer_status;
                                }
                                if (slow) {
                                    // Longer than the 200 ms read limit of the timeout test, yet
                                    // well below the default of 5000 ms.
                                    std::this_thread::sleep_for(std::chrono::milliseconds(800));
                                }
                                res.set_content(answer, "text/plain");
                            });
        http_.Start();
    }
    std::string host() const { return http_.host(); }

    std::atomic<int> captchas{0};
    std::mutex mutex;
    int posts = 0;
    std::string body, cookie, content_type;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string answer = "0";
    int answer_status = 200;
    bool slow = false;

private:
    LocalHttpServer http_;
};

// Waits for the worker's `done`.
class Done {
public:
    // The callback keeps a pointer to this object, so Done has to live until it has run. Notifying
    // under the lock keeps the waiter from returning, and Done from going away, in the middle of
    // notify_all.
    std::function<void()> Callback() {
        return [this] {
            std::lock_guard<std::mutex> lock(m_);
            ++n_;
            cv_.notify_all();
        };
    }
    // count is the total since construction, not since the last Wait, so a second fetch is awaited
    // with Wait(2). A callback that ran before the call is seen as well; after 10 seconds without
    // enough of them the result is false.
    bool Wait(int count = 1) {
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return n_ >= count; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int n_ = 0;
};

// The total limit leaves room for both phases in full: 2000 + 5000 = 7000 ms by default, 2200 ms
// with a read limit of 200.
stats::ProblemServer Server(const std::string& host, int read_ms = 5000) {
    stats::ProblemServer s;
    s.host = host;
    s.limits.connect_ms = 2000;
    s.limits.read_ms = read_ms;
    s.limits.total_ms = 2000 + read_ms;
    return s;
}

}  // namespace

TEST(ProblemExchange, TheReportTravelsWithTheCookiesOfTheLastCaptcha) {
    FeedbackServer server;
    stats::ProblemExchange exchange(Server(server.host()));
    Done captcha;
    ASSERT_TRUE(exchange.FetchCaptcha(captcha.Callback()));
    ASSERT_TRUE(captcha.Wait());
    const std::string first = exchange.Captcha();
    ASSERT_TRUE(exchange.FetchCaptcha(captcha.Callback()));  // a click fetches a new one
    ASSERT_TRUE(captcha.Wait(2));
    EXPECT_NE(first, exchange.Captcha());
    // The 8 signature bytes and "captcha-2" are 17 bytes, which make 24 base64 characters with one
    // "=" of padding.
    EXPECT_EQ("data:image/png;base64,iVBORw0KGgpjYXB0Y2hhLTI=", exchange.Captcha());

    Done sent;
    ASSERT_TRUE(exchange.Submit({"ab12", "text", "qq", "123"}, sent.Callback()));
    ASSERT_TRUE(sent.Wait());
    std::lock_guard<std::mutex> lock(server.mutex);
    // Only the name and value go back, without Path and HttpOnly, and s1 of the first fetch is
    // replaced, not added to.
    EXPECT_EQ("JSESSIONID=s2", server.cookie);
    EXPECT_EQ("application/x-www-form-urlencoded;charset=utf-8", server.content_type);
    EXPECT_EQ("yzm=ab12&fkinfo=text&lxtype=qq&lxnumber=123", server.body);
}

TEST(ProblemExchange, EachFieldArrivesExactlyAsTyped) {
    FeedbackServer server;
    stats::ProblemExchange exchange(Server(server.host()));
    // Each text would be damaged by a missing escape: "&" and "=" would split the field, "%" would
    // start an escape, "+" would turn into a space. The empty text must still arrive as a field.
    const std::string typed[] = {"A&B=C", "100%+1", "line one\r\nline two", "打印预览不能关闭", ""};
    for (const std::string& text : typed) {
        SCOPED_TRACE(text);
        Done sent;
        ASSERT_TRUE(exchange.Submit({text, text, "email", text}, sent.Callback()));
        ASSERT_TRUE(sent.Wait());
        // The lock ends with each round of the loop, before the next Submit needs the handler
        // again.
        std::lock_guard<std::mutex> lock(server.mutex);
        // In name order, as the server's parameter map gives them; the body itself starts with
        // yzm.
        EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                      {"fkinfo", text}, {"lxnumber", text}, {"lxtype", "email"}, {"yzm", text}}),
                  server.fields);
    }
}

TEST(ProblemExchange, TheAnswerIsReadAfterTrimmingAndEverythingElseFails) {
    FeedbackServer server;
    struct Case {
        const char* answer;
        int status;
        bool sent;
        const char* picture;
        const char* text;
    };
    // The first row is "0" only after trimming. "ok" shows that an unknown answer gets the same
    // text as "1", and the last row that a good body does not outweigh a bad status.
    const Case cases[] = {
        {" 0 \r\n", 200, true, "gth.png", "问题提交成功！"},
        {"1", 200, false, "xx.png", "问题提交失败！"},
        {"2", 200, false, "xx.png", "验证码为空！"},
        {"3", 200, false, "xx.png", "验证码错误！"},
        {"ok", 200, false, "xx.png", "问题提交失败！"},
        {"0", 500, false, "xx.png", "问题提交失败！"},
    };
    // One exchange serves all rows, so a finished report must leave it ready to accept the next
    // one.
    stats::ProblemExchange exchange(Server(server.host()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        {
            // The block releases the mutex before Submit; otherwise the handler could not take it
            // and the report would run into its time limit.
            std::lock_guard<std::mutex> lock(server.mutex);
            server.answer = c.answer;
            server.answer_status = c.status;
        }
        Done sent;
        ASSERT_TRUE(exchange.Submit({"x", "y", "qq", "z"}, sent.Callback()));
        ASSERT_TRUE(sent.Wait());
        const auto answer = exchange.TakeAnswer();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(c.sent, answer->sent);
        EXPECT_EQ(c.picture, answer->picture);
        EXPECT_EQ(c.text, answer->text);
        EXPECT_FALSE(exchange.TakeAnswer().has_value());  // taken once
    }
}

TEST(ProblemExchange, AServerThatDoesNotAnswerInTimeFails) {
    FeedbackServer server;
    // Set without the lock, as no request has been sent yet.
    server.slow = true;
    stats::ProblemExchange exchange(Server(server.host(), 200));
    Done sent;
    ASSERT_TRUE(exchange.Submit({"x", "y", "qq", "z"}, sent.Callback()));
    // Made while the first report is still waiting for its reply, which the handler holds back for
    // 800 ms.
    EXPECT_FALSE(exchange.Submit({"x", "y", "qq", "z"}, nullptr));  // one report at a time
    ASSERT_TRUE(sent.Wait());
    // A timeout gives the same text as a refused report.
    EXPECT_EQ("问题提交失败！", exchange.TakeAnswer().value().text);
}

TEST(ProblemExchange, WithoutAServerNothingIsContactedAndTheReportFailsAtOnce) {
    stats::ProblemExchange exchange(stats::ProblemServer{});
    EXPECT_FALSE(exchange.FetchCaptcha([] { FAIL() << "no worker"; }));
    EXPECT_EQ("", exchange.Captcha());
    // Submit returns true although nothing is sent: the failure is already there when it returns
    // and the callback is not run, so the caller has to take the answer without waiting for one.
    ASSERT_TRUE(exchange.Submit({"x", "y", "qq", "z"}, [] { FAIL() << "no worker"; }));
    const auto answer = exchange.TakeAnswer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ("问题提交失败！", answer->text);
}

TEST(ProblemExchange, OnlyAnImageReplyBecomesTheCaptcha) {
    using plat::net::HttpResult;
    auto reply = [](const std::string& type, const std::string& body) {
        HttpResult r;
        r.reply.status = 200;
        r.reply.headers = {{"Content-Type", type}};
        r.reply.body = body;
        return r;
    };
    // Header and content must both fit: here PNG bytes come under a text type, next a script comes
    // under an image type. Each gives an empty address.
    EXPECT_EQ("", stats::ProblemExchange::CaptchaAddress(reply("text/html", kPng)));
    EXPECT_EQ("", stats::ProblemExchange::CaptchaAddress(reply("image/png", "<script>")));
    EXPECT_EQ("data:image/gif;base64,R0lGODlh",
              stats::ProblemExchange::CaptchaAddress(reply("image/gif", "GIF89a")));
    plat::net::HttpReply cookies;
    // Covers three rules: header names match in either case, a cookie ends at its first ";", and
    // an entry without "=" is dropped.
    cookies.headers = {{"Set-Cookie", "a=1; Path=/"}, {"set-cookie", "b=2"}, {"Set-Cookie", "bad"}};
    EXPECT_EQ("a=1; b=2", stats::ProblemExchange::Cookies(cookies));
}
