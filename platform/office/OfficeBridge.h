#pragma once
// The client side of the office as the converter uses it: a bridge over the office's pipe and
// the calls a document needs (detect, load and store, close).
//
// Its one implementation speaks UNO and lives in a module of its own, vestro-office-uno.so,
// loaded at the first document: the program starts, and reports the creation failure, on a
// machine without the office or its runtime libraries.

#include <memory>
#include <string>

namespace plat::office {

class OfficeBridge {
public:
    virtual ~OfficeBridge() = default;

    // Connects to an office that accepts on `pipeName`. False while nothing accepts there yet.
    // Throws Error(Unavailable) when the local runtime cannot be started.
    virtual bool Connect(const std::string& pipeName) = 0;
    // True while the bridge to the office stands.
    virtual bool Connected() const = 0;
    // Drops the bridge and every object reached through it.
    virtual void Disconnect() = 0;

    // The import filter the office detects for the file at `url`, empty when it knows none.
    virtual std::string DetectFilter(const std::string& url) = 0;

    // Loads `url` hidden (unless `visible`) and read-only with `importFilter` (macros never run
    // unless `runMacros`, links never updated), stores it to `outUrl` with `exportFilter` and
    // closes it, also when a step fails. Throws Error(BadFile) with the office's text on failure.
    virtual void Convert(const std::string& url, const std::string& importFilter,
                         const std::string& outUrl, const std::string& exportFilter, bool runMacros,
                         bool visible) = 0;
};

// Loads the module (once) and makes a bridge. Throws Error(Unavailable) when the module or the
// office's runtime libraries cannot be loaded.
std::unique_ptr<OfficeBridge> MakeOfficeBridge();

// The name the module exports its maker under: `OfficeBridge* maker()`.
inline constexpr char kOfficeBridgeMaker[] = "vestro_office_make_bridge";

}  // namespace plat::office
