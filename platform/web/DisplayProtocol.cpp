/*
 * Turns the display list into JSON for the browser, and the bodies the browser posts into checked
 * C++ values. Each parser starts with Parse, which limits nesting before it builds a tree and
 * insists on an object, and then draws single fields through Get and Require. Unknown fields are
 * ignored, so one body can go through several parsers, each taking its own part: ParsePostPlace
 * reads the numbering that lies beside the fields of the others. Any refusal is a ProtocolError
 * thrown before a result is returned. Nothing is kept between calls.
 */
#include "platform/web/DisplayProtocol.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace plat::web {

using nlohmann::json;

namespace {

// Refuses text whose arrays and objects lie deeper than kMaxJsonDepth, before it is parsed:
// what is read here is written out again (an earlier post's body), and writing is recursive.
void CheckDepth(std::string_view text) {
    // Counts brackets in one pass without recursion, and only outside strings: "[[" inside a text
    // value adds nothing. Whether brackets match is left to json::parse, which gives up at a stray
    // closer.
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string and the
                // brackets after it are not miscounted.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Level 64 still passes; the opener of level 65 throws.
            if (++depth > kMaxJsonDepth) {
                throw ProtocolError("nested deeper than " + std::to_string(kMaxJsonDepth) +
                                    " levels");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

json Parse(const std::string& body) {
    CheckDepth(body);
    // The false turns parse exceptions off: malformed text comes back as a discarded value, so it
    // is refused by the same check as a list or a bare number.
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        throw ProtocolError("not a JSON object");
    }
    return j;
}

template <typename T>
T Get(const json& j, const char* key, T fallback) {
    // An absent key and a null both give the fallback; a value of the wrong type, such as a string
    // for a number, does not, and throws naming the field.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return fallback;
    }
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw ProtocolError(std::string("bad field ") + key);
    }
}

template <typename T>
T Require(const json& j, const char* key) {
    // Absence has to be caught here, since Get would hide it behind its fallback.
    if (!j.contains(key)) {
        throw ProtocolError(std::string("missing field ") + key);
    }
    return Get<T>(j, key, T{});
}

json ItemsJson(const std::vector<PromptItem>& items) {
    json out = json::array();
    for (const auto& i : items) {
        json o = {{"id", i.id},
                  {"text", i.text},
                  {"enabled", i.enabled},
                  {"checked", i.checked},
                  {"separator", i.separator}};
        // A sub-menu is written by recursion, as deep as the menu goes. An item without one has no
        // "items" key at all, so the client must allow for its absence.
        if (!i.items.empty()) {
            o["items"] = ItemsJson(i.items);
        }
        out.push_back(std::move(o));
    }
    return out;
}

// A missing or null form is an empty one, while a single entry that is not an object refuses the
// whole post. A control that gives no group_index gets -1, which keeps it apart from index 0.
plat::html::FormState ParseForm(const json& j) {
    plat::html::FormState form;
    auto it = j.find("form");
    if (it == j.end() || it->is_null()) {
        return form;
    }
    if (!it->is_array()) {
        throw ProtocolError("form is not a list");
    }
    for (const json& c : *it) {
        if (!c.is_object()) {
            throw ProtocolError("bad form control");
        }
        plat::html::FormControl fc;
        fc.id = Get<std::string>(c, "id", "");
        fc.name = Get<std::string>(c, "name", "");
        fc.type = Get<std::string>(c, "type", "");
        fc.value = Get<std::string>(c, "value", "");
        fc.checked = Get<bool>(c, "checked", false);
        fc.group_index = Get<int>(c, "group_index", -1);
        form.push_back(std::move(fc));
    }
    return form;
}

}  // namespace

json ToJson(const DisplayList& list) {
    json surfaces = json::array();
    for (const Surface& s : list.surfaces) {
        // Indexed by the enum's value, so the names must stay in the order of Surface::Kind: Html,
        // Picture, Pointer. A new kind needs its name here too.
        static const char* kKinds[] = {"html", "picture", "pointer"};
        json o = {{"id", s.id},       {"kind", kKinds[static_cast<int>(s.kind)]},
                  {"x", s.x},         {"y", s.y},
                  {"width", s.width}, {"height", s.height},
                  {"z", s.z},         {"version", s.version}};
        if (s.kind == Surface::Kind::Html) {
            o["page"] = s.page;
            o["held"] = s.held;
            json changes = json::array();
            for (const auto& c : s.changes) {
                changes.push_back({{"id", c.id},
                                   {"name", c.name},
                                   {"group_index", c.group_index},
                                   {"is_checked", c.is_checked},
                                   {"value", c.value},
                                   {"checked", c.checked},
                                   {"serial", c.serial}});
            }
            o["changes"] = std::move(changes);
            if (s.video) {
                // Also indexed by an enum's value: the order must follow that of the video's
                // state.
                static const char* kStates[] = {"play", "pause", "stop"};
                o["video"] = {{"source", s.video->source},
                              {"state", kStates[static_cast<int>(s.video->state)]},
                              {"serial", s.video->serial},
                              {"duration", s.video->duration_ms},
                              {"sound", s.video->sound},
                              {"muted", s.video->muted},
                              {"full_screen", s.video->full_screen}};
                // A negative seek_ms means no seek is wanted, and the key is then left out; 0 is a
                // real seek to the start.
                if (s.video->seek_ms >= 0) {
                    o["video"]["seek"] = s.video->seek_ms;
                }
            }
        }
        surfaces.push_back(std::move(o));
    }
    json prompts = json::array();
    for (const Prompt& p : list.prompts) {
        prompts.push_back({{"id", p.id},
                           {"kind", p.kind == Prompt::Kind::Menu ? "menu" : "msgbox"},
                           {"caption", p.caption},
                           {"text", p.text},
                           {"items", ItemsJson(p.items)},
                           {"x", p.x},
                           {"y", p.y},
                           {"align", p.align},
                           {"valign", p.valign},
                           {"rightButton", p.right_button},
                           {"cancel", p.cancel},
                           {"default", p.default_answer}});
    }
    json minimised = json::array();
    for (const TaskTab& t : list.minimised) {
        minimised.push_back({{"id", t.id}, {"title", t.title}});
    }
    // nlohmann makes an object of a braced list when every element is a pair that begins with a
    // string, as here; an element of another shape would turn the whole into an array.
    return {{"version", list.version},
            {"screen", {{"width", list.screen_width}, {"height", list.screen_height}}},
            {"surfaces", std::move(surfaces)},
            {"prompts", std::move(prompts)},
            {"minimised", std::move(minimised)},
            {"kept", list.kept}};
}

// The kind decides the way through: "restore" and "video" read their own fields and return at
// once, the others fall through to the shared fields below. Those are checked whatever the kind,
// so a "move" with vk 300 is refused although a move has no use for a key.
ClientInput ParseInput(const std::string& body) {
    json j = Parse(body);
    ClientInput in;
    std::string kind = Require<std::string>(j, "kind");
    if (kind == "move") {
        in.kind = ClientInput::Kind::MouseMove;
    } else if (kind == "down") {
        in.kind = ClientInput::Kind::ButtonDown;
    } else if (kind == "up") {
        in.kind = ClientInput::Kind::ButtonUp;
    } else if (kind == "keydown") {
        in.kind = ClientInput::Kind::KeyDown;
    } else if (kind == "keyup") {
        in.kind = ClientInput::Kind::KeyUp;
    } else if (kind == "text") {
        in.kind = ClientInput::Kind::Text;
    } else if (kind == "restore") {
        in.kind = ClientInput::Kind::Restore;
        // The window's handle travels in the surface field, so a restore needs no member of its
        // own.
        in.surface = Require<int>(j, "window");
        return in;
    } else if (kind == "video") {
        in.kind = ClientInput::Kind::Video;
        using Report = plat::html::VideoReport;
        static const std::pair<const char*, Report::Kind> kReports[] = {
            {"position", Report::Kind::Position}, {"playing", Report::Kind::Playing},
            {"paused", Report::Kind::Paused},     {"ended", Report::Kind::Ended},
            {"error", Report::Kind::Error},       {"refused", Report::Kind::Refused}};
        const std::string report = Require<std::string>(j, "report");
        auto found = std::find_if(std::begin(kReports), std::end(kReports),
                                  [&](const auto& r) { return report == r.first; });
        if (found == std::end(kReports)) {
            throw ProtocolError("unknown video report");
        }
        in.video.kind = found->second;
        in.video.source = Require<std::string>(j, "source");
        const double position = Get<double>(j, "position", 0.0);
        const double clock = Get<double>(j, "clock", 0.0);
        // The bounds come before the cast below, because converting a double that does not fit an
        // integer is undefined. Position 1234.9 becomes 1234; the clock stays a double and keeps
        // its fraction.
        if (!std::isfinite(position) || position < 0 || position > 1e12 || !std::isfinite(clock) ||
            clock < 0) {
            throw ProtocolError("bad video time");
        }
        in.video.position_ms = static_cast<std::int64_t>(position);
        in.video.clock_ms = clock;
        in.video.detail = Get<std::string>(j, "detail", "");
        in.generation = Require<long>(j, "generation");
        in.surface = Require<int>(j, "surface");
        return in;
    } else {
        throw ProtocolError("unknown input kind");
    }
    in.x = Get<int>(j, "x", 0);
    in.y = Get<int>(j, "y", 0);
    int button = Get<int>(j, "button", 0);
    // Must precede the mapping, whose last branch would take any other number for the right
    // button. Input without a button, such as a key, reads as 0 and so as left.
    if (button < 0 || button > 2) {
        throw ProtocolError("bad button");
    }
    // The browser numbers buttons left 0, middle 1, right 2.
    in.button = button == 0   ? ClientInput::Button::Left
                : button == 1 ? ClientInput::Button::Middle
                              : ClientInput::Button::Right;
    in.vk = Get<int>(j, "vk", 0);
    if (in.vk < 0 || in.vk > 255) {
        throw ProtocolError("bad key");
    }
    in.text = Get<std::string>(j, "text", "");
    in.shift = Get<bool>(j, "shift", false);
    in.ctrl = Get<bool>(j, "ctrl", false);
    in.alt = Get<bool>(j, "alt", false);
    in.surface = Get<int>(j, "surface", 0);
    in.time = Get<double>(j, "time", 0.0);
    if (!std::isfinite(in.time) || in.time < 0 || in.time > 1e15) {
        throw ProtocolError("bad input time");
    }
    return in;
}

// Only surface and generation must be there; the type falls back to "click". The path keeps the
// order it was sent in and is empty when absent, but unlike the form it may not be null.
DomPost ParseDomEvent(const std::string& body) {
    json j = Parse(body);
    DomPost p;
    p.surface = Require<int>(j, "surface");
    p.event.generation = Require<long>(j, "generation");
    p.event.type = Get<std::string>(j, "type", "click");
    p.event.href = Get<std::string>(j, "href", "");
    auto path = j.find("path");
    if (path != j.end()) {
        if (!path->is_array()) {
            throw ProtocolError("path is not a list");
        }
        for (const json& e : *path) {
            if (!e.is_object()) {
                throw ProtocolError("bad path element");
            }
            plat::html::ElementRef ref;
            ref.tag = Get<std::string>(e, "tag", "");
            ref.id = Get<std::string>(e, "id", "");
            ref.classes = Get<std::vector<std::string>>(e, "classes", {});
            p.event.path.push_back(std::move(ref));
        }
    }
    p.event.form = ParseForm(j);
    return p;
}

ExternalPost ParseExternalCall(const std::string& body) {
    json j = Parse(body);
    ExternalPost p;
    p.surface = Require<int>(j, "surface");
    p.generation = Require<long>(j, "generation");
    p.method = Require<std::string>(j, "method");
    // Arguments must all be strings: one number among them refuses the call.
    p.args = Get<std::vector<std::string>>(j, "args", {});
    p.form = ParseForm(j);
    return p;
}

PostPlace ParsePostPlace(const std::string& body) {
    json j = Parse(body);
    PostPlace p;
    p.doc = Get<std::string>(j, "doc", "");
    p.seq = Get<long>(j, "seq", 0);
    p.answered = Get<long>(j, "answered", 0);
    // A numbered post cannot claim its own answer or a later one: seq 5 with answered 4 passes,
    // with answered 5 it is refused. With seq 0, the value when none is sent, the two are not
    // compared. The length of doc is counted in bytes.
    if (p.doc.size() > 64 || p.seq < 0 || p.answered < 0 || (p.seq > 0 && p.answered >= p.seq)) {
        throw ProtocolError("bad post number");
    }
    return p;
}

// Gives each carried post back as text, so that it can go through ParseInput or ParseDomEvent like
// a post sent by itself. Without "before" the list is empty; one bad entry refuses them all.
std::vector<std::pair<std::string, std::string>> ParseEarlierPosts(const std::string& body) {
    json j = Parse(body);
    std::vector<std::pair<std::string, std::string>> out;
    auto before = j.find("before");
    if (before == j.end()) {
        return out;
    }
    if (!before->is_array() || before->size() > 10000) {
        throw ProtocolError("bad earlier posts");
    }
    for (const json& e : *before) {
        if (!e.is_object()) {
            throw ProtocolError("bad earlier post");
        }
        std::string url = Get<std::string>(e, "url", "");
        auto b = e.find("body");
        // Only these two routes may be carried, compared as whole strings, so a query or a
        // trailing slash is refused.
        if ((url != "/input" && url != "/dom") || b == e.end() || !b->is_object()) {
            throw ProtocolError("bad earlier post");
        }
        // The body lies at level 4 of the checked text, inside the post, the list and the entry.
        // It is thus at most 61 levels deep, which bounds Dump's recursion and passes CheckDepth
        // when parsed again.
        out.emplace_back(std::move(url), Dump(*b));
    }
    return out;
}

std::pair<int, int> ParsePromptAnswer(const std::string& body) {
    json j = Parse(body);
    // Braces evaluate from left to right, so a missing prompt is reported before a missing answer.
    // Whether the prompt is open or offers that answer is not checked here.
    return {Require<int>(j, "prompt"), Require<int>(j, "answer")};
}

std::pair<int, int> ParseScreenSize(const std::string& body) {
    json j = Parse(body);
    int w = Require<int>(j, "width");
    int h = Require<int>(j, "height");
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        throw ProtocolError("bad screen size");
    }
    return {w, h};
}

std::string PictureEvent(int surface, long version, const std::string& type,
                         const std::string& bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes: 5 bytes need 4 * 2 + 1 = 9. The call returns 8, the length without the NUL, and the
    // resize cuts it off.
    std::string data(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(data.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    data.resize(static_cast<std::size_t>(n));
    // Base64 needs no escaping in JSON: the bytes go in as they are, not through the
    // serializer's look at each of them.
    std::string event =
        "event: picture\ndata: " + Dump({{"id", surface}, {"version", version}, {"type", type}});
    // With its brace gone the object is open again, and the data is appended as one more field
    // before "\"}" closes it. The blank line at the end finishes the event; without it the browser
    // would go on waiting for more.
    event.pop_back();  // the object's "}"
    // The fixed pieces added below come to 13 characters, so 16 spares a second allocation of a
    // large picture.
    event.reserve(event.size() + data.size() + 16);
    event += ",\"data\":\"";
    event += data;
    event += "\"}\n\n";
    return event;
}

std::string Dump(const json& j) {
    // The -1 keeps the output on one line, which PictureEvent relies on, as a line break would end
    // its data line. With the default error handler, broken UTF-8 would throw instead of being
    // replaced.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace plat::web
