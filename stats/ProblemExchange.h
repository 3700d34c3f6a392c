#pragma once
// The problem report's exchange with the feedback server, made by the program for the form's
// page: pages come from the program's own loopback server, so a page could not read another
// server's answer itself, and the captcha and the report must travel with the same cookies.
//
// A captcha fetch (GET /yzmdraw) and a report (POST /problemyz.jsp with the cookies of the last
// captcha reply) each run on a worker of their own, bounded by the [Server] time-outs and a byte
// cap; the worker calls `done` when it has finished (post a message to the UI thread from it),
// and the UI thread takes the result. The report carries exactly the four fields of the form,
// percent-encoded as UTF-8; nothing about the installation or the learner's records.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace stats {

struct ProblemServer {
    std::string host;  // cfg.ini [Server] FeedbackHost, "host" or "host:port"; empty: none
    plat::net::HttpLimits limits;

    // [Server] FeedbackHost, ConnectTimeout and ReceiveTimeout (milliseconds).
    static ProblemServer Read(const std::filesystem::path& cfg_ini);
};

struct ProblemForm {
    std::string yzm;  // the captcha's answer
    std::string fkinfo;
    std::string lxtype;
    std::string lxnumber;
};

// The server's answer as the form shows it.
struct ProblemAnswer {
    bool sent = false;    // "0": the report was taken
    std::string picture;  // "gth.png" or "xx.png"
    std::string text;
};

class ProblemExchange {
public:
    static constexpr std::uint64_t kMaxCaptchaBytes = 64 * 1024;
    static constexpr std::uint64_t kMaxAnswerBytes = 4 * 1024;

    explicit ProblemExchange(ProblemServer server);
    // Ends the exchanges under way at once and waits for their workers.
    ~ProblemExchange();
    ProblemExchange(const ProblemExchange&) = delete;
    ProblemExchange& operator=(const ProblemExchange&) = delete;

    bool HasServer() const { return !server_.host.empty(); }

    // Fetches a new captcha; false (and nothing done) without a server.
    bool FetchCaptcha(std::function<void()> done);
    // The picture of the last captcha that arrived as a data: address, or empty.
    std::string Captcha() const;

    // Sends the report; false when one is still under way. Without a server the answer is there
    // at once and `done` is not called.
    bool Submit(const ProblemForm& form, std::function<void()> done);
    // The answer of the last report, once, on the UI thread.
    std::optional<ProblemAnswer> TakeAnswer();

    // The request body, and what an exchange's result means to the form.
    static std::string Body(const ProblemForm& form);
    static ProblemAnswer Answer(const plat::net::HttpResult& result);
    // A data: address of an image reply (PNG, JPEG, GIF or BMP by its bytes), or empty.
    static std::string CaptchaAddress(const plat::net::HttpResult& result);
    // The Cookie header value for the Set-Cookie headers of a reply.
    static std::string Cookies(const plat::net::HttpReply& reply);

private:
    // Starts `work` on a worker of its own, after joining the workers that have ended. Called
    // with mutex_ held.
    void RunLocked(std::function<void()> work);

    ProblemServer server_;
    mutable std::mutex mutex_;
    std::string captcha_;
    std::string cookies_;
    std::optional<ProblemAnswer> answer_;
    bool submitting_ = false;
    std::vector<std::shared_ptr<plat::net::HttpClient>> clients_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    std::vector<Worker> workers_;
    bool stopping_ = false;
};

}  // namespace stats
