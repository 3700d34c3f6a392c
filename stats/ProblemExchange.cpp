/*
 * Fetches captchas and posts problem reports over HTTP on worker threads, then keeps the results
 * for the caller to collect. A captcha fetch stores the picture and its cookies as a pair; a
 * report sends those cookies along and leaves an answer that can be taken once. One mutex guards
 * the picture, cookies, answer, flags and the lists of clients and workers. Network calls and the
 * `done` callbacks run without it, so a callback may call back into the object. It must not
 * destroy the object, whose destructor joins the very thread the callback runs on.
 */
#include "stats/ProblemExchange.h"

#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace stats {

namespace {

constexpr int kMaxTimeoutMs = 120000;

// Zero and negative settings fall back to `def`, and large ones are capped: 200000 becomes 120000.
int Timeout(const plat::IniFile& ini, const char* key, int def) {
    const int ms = ini.GetInt("Server", key, def);
    return ms <= 0 ? def : (ms > kMaxTimeoutMs ? kMaxTimeoutMs : ms);
}

// Each 3 bytes become 4 digits of 6 bits, and a short last group is padded with "=". The two bytes
// "Ma" give n = 0x4D6100 and the digits 19, 22 and 4, hence "TWE=".
std::string Base64(const std::string& bytes) {
    static const char* const kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast goes through unsigned char because a byte above 0x7F could otherwise be
        // sign-extended and set bits that belong to the other bytes.
        const std::uint32_t b0 = static_cast<unsigned char>(bytes[i]);
        const std::uint32_t b1 =
            i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const std::uint32_t b2 =
            i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
        const std::uint32_t n = b0 << 16 | b1 << 8 | b2;
        out += kDigits[n >> 18 & 63];
        out += kDigits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

const char* ImageType(const std::string& b) {
    if (b.rfind("\x89PNG\r\n\x1a\n", 0) == 0) {
        return "image/png";
    }
    if (b.rfind("\xff\xd8\xff", 0) == 0) {
        return "image/jpeg";
    }
    if (b.rfind("GIF87a", 0) == 0 || b.rfind("GIF89a", 0) == 0) {
        return "image/gif";
    }
    if (b.rfind("BM", 0) == 0 && b.size() > 54) {
        return "image/bmp";
    }
    return nullptr;
}

}  // namespace

ProblemServer ProblemServer::Read(const std::filesystem::path& cfg_ini) {
    plat::IniFile ini;
    ini.Load(cfg_ini);
    ProblemServer s;
    s.host = plat::text::trim(ini.GetString("Server", "FeedbackHost"));
    if (!s.host.empty() && !plat::net::HttpClient::IsValidHost(s.host)) {
        s.host.clear();  // a host that cannot be asked is no server
    }
    s.limits.connect_ms = Timeout(ini, "ConnectTimeout", 5000);
    s.limits.read_ms = Timeout(ini, "ReceiveTimeout", 10000);
    s.limits.total_ms = s.limits.connect_ms + s.limits.read_ms;
    return s;
}

ProblemExchange::ProblemExchange(ProblemServer server) : server_(std::move(server)) {}

ProblemExchange::~ProblemExchange() {
    std::vector<Worker> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (const auto& client : clients_) {
            client->Cancel();
        }
        workers.swap(workers_);
    }
    // Joined after the lock is released: a worker needs mutex_ to store its result, so joining
    // under the lock would deadlock.
    for (Worker& w : workers) {
        w.thread.join();
    }
}

void ProblemExchange::RunLocked(std::function<void()> work) {
    // A thread must be joined before it is erased, since destroying a joinable std::thread
    // terminates the program. The flag is set as the worker's last step, so this join hardly
    // waits, although the mutex is held.
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->ended->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), ended] {
        work();
        ended->store(true);
    });
    workers_.push_back({std::move(thread), std::move(ended)});
}

bool ProblemExchange::FetchCaptcha(std::function<void()> done) {
    if (!HasServer()) {
        return false;
    }
    plat::net::HttpLimits limits = server_.limits;
    limits.max_bytes = kMaxCaptchaBytes;
    auto client = std::make_shared<plat::net::HttpClient>(server_.host, limits);
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
        return false;
    }
    clients_.push_back(client);
    RunLocked([this, client, done = std::move(done)] {
        const plat::net::HttpResult result = client->Get("/yzmdraw");
        const std::string address = CaptchaAddress(result);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Picture and cookies change together, so a report travels with the cookies of the
            // picture that Captcha returns. A failed fetch leaves the earlier pair in place.
            if (!address.empty()) {
                captcha_ = address;
                cookies_ = Cookies(result.reply);
            }
            std::erase(clients_, client);
        }
        if (done && !client->IsCancelled()) {
            done();
        }
    });
    return true;
}

std::string ProblemExchange::Captcha() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return captcha_;
}

bool ProblemExchange::Submit(const ProblemForm& form, std::function<void()> done) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (submitting_ || stopping_) {
        return false;
    }
    if (!HasServer()) {
        answer_ = Answer(plat::net::HttpResult{plat::net::HttpError::Connect, {}, "no server"});
        return true;
    }
    submitting_ = true;
    plat::net::HttpLimits limits = server_.limits;
    limits.max_bytes = kMaxAnswerBytes;
    auto client = std::make_shared<plat::net::HttpClient>(server_.host, limits);
    clients_.push_back(client);
    plat::net::HttpHeaders headers;
    if (!cookies_.empty()) {
        headers.emplace_back("Cookie", cookies_);
    }
    // The body and cookies are copied into the worker, so `form` need not outlive this call and a
    // later captcha does not change a report under way.
    RunLocked(
        [this, client, body = Body(form), headers = std::move(headers), done = std::move(done)] {
            const plat::net::HttpResult result = client->Post(
                "/problemyz.jsp", body, "application/x-www-form-urlencoded;charset=utf-8", headers);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Stored under the same lock that clears submitting_, so a new report cannot start
                // before this answer is in place.
                answer_ = Answer(result);
                submitting_ = false;
                std::erase(clients_, client);
            }
            if (done && !client->IsCancelled()) {
                done();
            }
        });
    return true;
}

std::optional<ProblemAnswer> ProblemExchange::TakeAnswer() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<ProblemAnswer> answer = std::move(answer_);
    // Moving out of an optional leaves it engaged, so without the reset a second call would return
    // a moved-from answer.
    answer_.reset();
    return answer;
}

// Each value is encoded on its own, so an "&" or "=" typed into the form is not read as a
// separator between fields.
std::string ProblemExchange::Body(const ProblemForm& form) {
    using plat::text::percent_encode;
    return "yzm=" + percent_encode(form.yzm) + "&fkinfo=" + percent_encode(form.fkinfo) +
           "&lxtype=" + percent_encode(form.lxtype) + "&lxnumber=" + percent_encode(form.lxnumber);
}

ProblemAnswer ProblemExchange::Answer(const plat::net::HttpResult& result) {
    // A failed exchange leaves this empty, and a reply other than 0, 2 or 3 ends in the general
    // failure below.
    const std::string answer = result.ok() ? plat::text::trim(result.reply.body) : std::string();
    if (result.ok() && answer == "0") {
        return {true, "gth.png", "问题提交成功！"};
    }
    if (result.ok() && answer == "2") {
        return {false, "xx.png", "验证码为空！"};
    }
    if (result.ok() && answer == "3") {
        return {false, "xx.png", "验证码错误！"};
    }
    return {false, "xx.png", "问题提交失败！"};
}

// Needs both an image/ content type and known leading bytes. The address takes its type from the
// bytes, so a JPEG declared as image/png becomes image/jpeg.
std::string ProblemExchange::CaptchaAddress(const plat::net::HttpResult& result) {
    if (!result.ok()) {
        return {};
    }
    const std::string type = plat::text::ascii_lower(result.reply.Header("Content-Type"));
    const char* image = ImageType(result.reply.body);
    if (image == nullptr || type.rfind("image/", 0) != 0) {
        return {};
    }
    return std::string("data:") + image + ";base64," + Base64(result.reply.body);
}

// Keeps what stands before the first semicolon of each header, dropping the attributes: "a=1;
// Path=/" and "b=2" become "a=1; b=2".
std::string ProblemExchange::Cookies(const plat::net::HttpReply& reply) {
    std::string cookies;
    for (const std::string& set : reply.Headers("Set-Cookie")) {
        std::string pair = plat::text::trim(set.substr(0, set.find(';')));
        // Only a name=value pair of visible characters travels back.
        if (pair.find('=') == std::string::npos ||
            pair.find_first_of("\r\n,") != std::string::npos) {
            continue;
        }
        cookies += (cookies.empty() ? "" : "; ") + pair;
    }
    return cookies;
}

}  // namespace stats
