/*
 * Sends one request line to the progress server, reads the reply up to its newline, parses it and
 * puts the result in handover_. Run does this on the calling thread and records the outcome in
 * last_; Start does it on a worker thread and reports through callbacks. Stop uses cancel_ to
 * break off the exchange and then waits for the worker.
 */
#include "app/ProgressDownload.h"

#include <chrono>

#include "platform/base/Text.h"
#include "platform/net/Deadline.h"
#include "platform/net/TcpClient.h"

using plat::net::MsLeft;
using plat::net::SteadyClock;

ProgressDownload::~ProgressDownload() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    Stop();
}

std::string ProgressDownload::RequestLine(const char* subject_key,
                                          const ReportServerSettings& settings,
                                          const std::string& ver) {
    const std::string line = "<code:2><km:" + CleanReportField(subject_key ? subject_key : "") +
                             "><serial:" + CleanReportField(settings.serial) +
                             "><xxm:" + CleanReportField(settings.xxm) +
                             "><ver:" + CleanReportField(ver) + ">\n";
    return plat::text::to_gbk(line);
}

ProgressDownload::Outcome ProgressDownload::Run(const ReportServerSettings& settings,
                                                const std::string& request, const LogFn& log) {
    const Outcome outcome = Exchange(settings, request, log);
    last_.store(outcome);
    return outcome;
}

ProgressDownload::Outcome ProgressDownload::Exchange(const ReportServerSettings& settings,
                                                     const std::string& request, const LogFn& log) {
    if (settings.progress_host.empty()) {
        return Outcome::Skipped;
    }
    plat::net::TcpClient client(settings.timeouts, &cancel_);
    // A cancelled client call looks like any other failure to its caller, so the client's last
    // error decides which outcome is reported.
    const auto cancelled_or = [&](Outcome other) {
        return client.LastError() == plat::net::NetError::Cancelled ? Outcome::Cancelled : other;
    };
    if (!client.Connect(settings.progress_host, settings.port, settings.fallback_address)) {
        return cancelled_or(Outcome::NoConnection);
    }
    if (!client.SendAll(request)) {
        return cancelled_or(Outcome::Failed);
    }

    // One receive time-out for the whole reply, so a server that trickles cannot hold the worker.
    const auto deadline =
        SteadyClock::now() + std::chrono::milliseconds(settings.timeouts.receive_ms);
    std::string reply;
    char chunk[4096];
    while (reply.empty() || reply.back() != '\n') {
        // Each wait gets only what remains: with a 5000 ms limit, a first chunk after 3000 ms
        // leaves about 2000 ms for the rest.
        const auto n = client.Receive(chunk, MsLeft(deadline));
        if (n <= 0) {
            return cancelled_or(Outcome::Failed);
        }
        reply.append(chunk, static_cast<std::size_t>(n));
        // Tested after appending, so the buffer can pass kMaxReply by at most one 4096-byte chunk
        // before the reply is refused.
        if (reply.size() > kMaxReply) {
            return Outcome::TooLong;
        }
    }
    client.Close();
    // Drops the newline; the loop ends only on a reply that has one, so the string is not empty
    // here.
    reply.pop_back();

    ProgressReply parsed;
    switch (ProgressReply::Parse(reply, parsed)) {
        case ProgressReply::Status::NotOk:
            if (log) {
                log(reply);
            }
            return Outcome::NotOk;
        case ProgressReply::Status::MissingTag:
            return Outcome::MissingTag;
        case ProgressReply::Status::Ok:
            break;
    }
    // The result is stored before Run returns, so on_ready can count on it having been put there.
    handover_.Put(std::move(parsed));
    return Outcome::HandedOver;
}

// Returns false, without queuing, while a download is running. Both callbacks run on the worker
// thread, so neither may call Stop, and on_end may not call Start: the thread would be joining
// itself.
bool ProgressDownload::Start(ReportServerSettings settings, std::string request, LogFn log,
                             std::function<void()> on_ready, std::function<void()> on_end) {
    if (running_.load()) {
        return false;
    }
    if (worker_.joinable()) {
        worker_.join();  // the last worker has ended on its own
    }
    cancel_.Reset();
    // Set before the thread starts; set afterwards, it could overwrite the false of a worker that
    // had already finished.
    running_.store(true);
    worker_ = std::thread([this, settings = std::move(settings), request = std::move(request),
                           log = std::move(log), on_ready = std::move(on_ready),
                           on_end = std::move(on_end)] {
        if (Run(settings, request, log) == Outcome::HandedOver && on_ready) {
            on_ready();
        }
        // Cleared before on_end, so that callback already sees the download as no longer running.
        running_.store(false);
        if (on_end) {
            on_end();
        }
    });
    return true;
}

void ProgressDownload::Stop() {
    // Cancelling first keeps the join from waiting out the network time-outs. Without a worker
    // there is nothing to join.
    cancel_.Cancel();
    if (worker_.joinable()) {
        worker_.join();
    }
}
