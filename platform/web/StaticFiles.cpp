/*
 * Turns a folder and a relative name into a real file under one of the roots, and describes
 * folders and files for serving. The constructor fixes the list of roots. Find and PlaceOf
 * canonicalise their folder before comparing it with that list, so links are already followed when
 * containment is judged. PageLoads and ContentType use no root and start from the lower-cased
 * extension.
 */
#include "platform/web/StaticFiles.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/html/PageCharset.h"

namespace plat::web {

namespace fs = std::filesystem;

StaticFiles::StaticFiles(std::vector<fs::path> roots) {
    for (const auto& r : roots) {
        std::error_code ec;
        fs::path c = fs::canonical(r, ec);
        // A root that cannot be canonicalised, such as a missing folder, is dropped and later ones
        // move down: if the first is missing, the second becomes number 0 in PlaceOf.
        if (!ec) {
            roots_.push_back(c);
        }
    }
}

std::optional<fs::path> StaticFiles::Find(const fs::path& folder, std::string_view relative) const {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') {
        return std::nullopt;  // absolute names are never served
    }
    std::error_code ec;
    fs::path base = fs::canonical(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    auto found = plat::paths::ResolveRelative(base, relative);
    if (!found) {
        return std::nullopt;
    }
    // Resolved again because the name found may be a link, and the containment test below must see
    // its target.
    fs::path real = fs::canonical(*found, ec);
    if (ec || !fs::is_regular_file(real, ec)) {
        return std::nullopt;
    }
    for (const auto& root : roots_) {
        // Lying in the root is not enough: a link from the folder to a file elsewhere in the same
        // root is refused too.
        if (plat::paths::IsInside(root, base) && plat::paths::IsInside(base, real)) {
            return real;
        }
    }
    return std::nullopt;
}

std::optional<StaticFiles::Place> StaticFiles::PlaceOf(const fs::path& folder) const {
    std::error_code ec;
    fs::path real = fs::canonical(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (!plat::paths::IsInside(roots_[i], real)) {
            continue;
        }
        // With root 0 at /app, folder /app/a b gives path "0/a b/" and url "0/a%20b/".
        Place out{std::to_string(i) + "/", std::to_string(i) + "/"};
        for (const auto& name : real.lexically_relative(roots_[i])) {
            // The root relative to itself is ".", which adds nothing, so the result stays "0/".
            if (name == ".") {
                continue;
            }
            out.path += name.string() + "/";
            out.url += plat::text::percent_encode(name.string()) + "/";
        }
        return out;
    }
    return std::nullopt;
}

bool StaticFiles::PageLoads(const fs::path& file) {
    static constexpr std::string_view kLoaded[] = {
        ".css", ".js",  ".png",  ".jpg",  ".jpeg",  ".gif", ".bmp", ".ico",
        ".svg", ".cur", ".webp", ".woff", ".woff2", ".ttf", ".otf", ".eot",
    };
    const std::string ext = plat::text::ascii_lower(file.extension().string());
    for (std::string_view e : kLoaded) {
        if (ext == e) {
            return true;
        }
    }
    return false;
}

std::string StaticFiles::ContentType(const fs::path& file, std::string_view bytes) {
    std::string ext = plat::text::ascii_lower(file.extension().string());
    struct Type {
        const char* ext;
        const char* type;
        bool text;
    };
    static constexpr Type kTypes[] = {
        {".htm", "text/html", true},      {".html", "text/html", true},
        {".css", "text/css", true},       {".js", "text/javascript", true},
        {".txt", "text/plain", true},     {".json", "application/json", false},
        {".png", "image/png", false},     {".jpg", "image/jpeg", false},
        {".jpeg", "image/jpeg", false},   {".gif", "image/gif", false},
        {".bmp", "image/bmp", false},     {".ico", "image/x-icon", false},
        {".svg", "image/svg+xml", false}, {".mp4", "video/mp4", false},
        {".webm", "video/webm", false},   {".woff2", "font/woff2", false},
        {".woff", "font/woff", false},    {".ttf", "font/ttf", false},
        {".otf", "font/otf", false},      {".webp", "image/webp", false},
    };
    for (const auto& t : kTypes) {
        if (ext == t.ext) {
            std::string type = t.type;
            if (t.text) {
                // Plain ASCII is well-formed UTF-8 and is labelled so.
                type += plat::html::IsUtf8(bytes) ? "; charset=utf-8" : "; charset=gbk";
            }
            return type;
        }
    }
    return "application/octet-stream";
}

}  // namespace plat::web
