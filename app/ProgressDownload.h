#pragma once
// The progress download: once per run, on a worker, ask the report server for the progress it
// keeps for this installation, check the reply and hand it over to the UI thread, which merges
// it (ProgressMerge.h). Every wait is bounded by the settings' time-outs, and Stop ends a running
// exchange at once, so shut-down never waits for the server.
//
// Request: "<code:2><km:KEY><serial:S><xxm:X><ver:V>\n". Reply: one line ended by LF, at most
// kMaxReply bytes with the LF; a longer reply, a connection closed before the LF or a reply that
// runs past the receive time-out changes nothing. A reply that does not begin with "+OK" is
// written to the trace log.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "app/ProgressHandOver.h"
#include "app/ReportServerSettings.h"
#include "platform/net/CancelToken.h"

class ProgressDownload {
public:
    enum class Outcome {
        NotRun,
        Skipped,       // no progress host is set
        NoConnection,  // the server could not be reached
        Failed,        // the request could not be sent, or the reply did not come whole in time
        Cancelled,     // Stop ended the exchange
        TooLong,       // the reply reached kMaxReply bytes
        NotOk,         // the reply does not begin with "+OK" (written to the trace log)
        MissingTag,    // a section tag is missing
        HandedOver,    // a checked reply waits in HandOver()
    };

    static constexpr std::size_t kMaxReply = 10239;  // bytes with the LF

    using LogFn = std::function<void(const std::string& text)>;

    ProgressDownload() = default;
    ~ProgressDownload();
    ProgressDownload(const ProgressDownload&) = delete;
    ProgressDownload& operator=(const ProgressDownload&) = delete;

    // The request line in GBK. `ver` is the installation's version text.
    static std::string RequestLine(const char* subject_key, const ReportServerSettings& settings,
                                   const std::string& ver);

    // Runs the exchange on the calling thread.
    Outcome Run(const ReportServerSettings& settings, const std::string& request, const LogFn& log);

    // Runs the exchange on a worker of its own. on_ready runs on the worker after a reply was
    // handed over (post a message to the UI thread from it); on_end runs on the worker last,
    // however the exchange ended. False when a worker still runs (neither is called then).
    bool Start(ReportServerSettings settings, std::string request, LogFn log,
               std::function<void()> on_ready, std::function<void()> on_end = {});

    // Ends a running exchange at once and waits for the worker. From then on Run fails with
    // Cancelled until the next Start. Safe to repeat.
    void Stop();

    bool Running() const { return running_.load(); }
    Outcome LastOutcome() const { return last_.load(); }
    ProgressHandOver& HandOver() { return handover_; }

private:
    Outcome Exchange(const ReportServerSettings& settings, const std::string& request,
                     const LogFn& log);

    plat::net::CancelToken cancel_;
    std::thread worker_;
    ProgressHandOver handover_;
    std::atomic<Outcome> last_{Outcome::NotRun};
    std::atomic<bool> running_{false};
};
