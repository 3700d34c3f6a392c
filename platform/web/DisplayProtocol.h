#pragma once
// The JSON the server and its browser client speak. Every parser is strict about types and
// throws ProtocolError on anything it cannot use, so a bad request is answered 400 and never
// reaches the program.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/html/DomEvent.h"
#include "platform/web/ClientInput.h"
#include "platform/web/DisplayList.h"

namespace plat::web {

// How deep the arrays and objects of a post may lie; a deeper post is a ProtocolError.
inline constexpr int kMaxJsonDepth = 64;

class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json ToJson(const DisplayList& list);

// {"kind": "down"|"up"|"move"|"keydown"|"keyup"|"text", "x", "y", "button": 0|1|2, "vk",
//  "text", "shift", "ctrl", "alt", "surface", "time"}; or {"kind": "restore", "window"}: the
// task bar's tab of a minimised window
ClientInput ParseInput(const std::string& body);

// {"surface", "generation", "type", "path": [{"tag", "id", "classes": []}], "form": [...]}
struct DomPost {
    int surface = 0;
    plat::html::DomEvent event;
};
DomPost ParseDomEvent(const std::string& body);

// {"surface", "generation", "method", "args": ["..."], "form": [...]}
struct ExternalPost {
    int surface = 0;
    long generation = 0;
    std::string method;
    std::vector<std::string> args;
    plat::html::FormState form;
};
ExternalPost ParseExternalCall(const std::string& body);

// A page's post among its document's posts: {"doc", "seq", "answered"} beside the fields above,
// all optional (PostOrder).
struct PostPlace {
    std::string doc;    // at most 64 characters
    long seq = 0;       // from 1
    long answered = 0;  // the page had the answer to every post numbered up to this, below seq
};
PostPlace ParsePostPlace(const std::string& body);

// The page's posts that a window.external call carries ("before": [{"url": "/input" or "/dom",
// "body": {...}}]), as route and body, in the page's order.
std::vector<std::pair<std::string, std::string>> ParseEarlierPosts(const std::string& body);

// {"prompt", "answer"}
std::pair<int, int> ParsePromptAnswer(const std::string& body);

// {"width", "height"}, each 1..16384
std::pair<int, int> ParseScreenSize(const std::string& body);

// The event-stream event that brings a picture surface's bytes ahead of the display list naming
// its version: "event: picture", data {"id", "version", "type", "data": base64 of the bytes}.
std::string PictureEvent(int surface, long version, const std::string& type,
                         const std::string& bytes);

// Text made safe for JSON (broken UTF-8 replaced), then serialised.
std::string Dump(const nlohmann::json& j);

}  // namespace plat::web
