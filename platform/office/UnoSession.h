#pragma once
// The client side of the office: a UNO bridge over the office's pipe, and the three calls a
// document needs (detect, load and store, close). No UNO type shows outside this class.

#include <memory>
#include <string>

namespace plat::office {

class UnoSession {
public:
    UnoSession();
    UnoSession(const UnoSession&) = delete;
    UnoSession& operator=(const UnoSession&) = delete;
    ~UnoSession();

    // Connects to an office that accepts on `pipeName`. False while nothing accepts there yet.
    // Throws Error(Unavailable) when the local UNO runtime cannot be started.
    bool Connect(const std::string& pipeName);
    // True while the bridge to the office stands.
    bool Connected() const;
    // Drops the bridge and every object reached through it.
    void Disconnect();

    // The import filter the office detects for the file at `url`, empty when it knows none.
    std::string DetectFilter(const std::string& url);

    // Loads `url` hidden (unless `visible`) and read-only with `importFilter` (macros never run
    // unless `runMacros`, links never updated), stores it to `outUrl` with `exportFilter` and
    // closes it, also when a step fails. Throws Error(BadFile) with the office's text on failure.
    void Convert(const std::string& url, const std::string& importFilter, const std::string& outUrl,
                 const std::string& exportFilter, bool runMacros, bool visible);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat::office
