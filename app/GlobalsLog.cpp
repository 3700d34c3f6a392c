#include <cstdio>

#include "app/Globals.h"
#include "platform/base/Text.h"

std::mutex Globals::s_logMutex;
std::vector<std::string> Globals::s_pendingLog;

std::filesystem::path Globals::LogPath() {
    if (s_strExePath.empty() || s_strSessionId.empty()) {
        return {};
    }
    return ResPath() / (s_strSessionId + ".txt");
}

namespace {

void PutLine(std::FILE* f, const std::string& text) {
    std::string line;
    try {
        line = plat::text::to_gbk(text);
    } catch (const plat::text::TextError&) {
        line = text;  // not UTF-8 (a raw server reply, say): keep the bytes as they came
    }
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), f);
}

// Opens the log with `mode`, writes the held lines and then `text`. Lines are never cut: the
// file is written whole, whatever the length of the text.
void Write(const char* mode, const char* text, std::vector<std::string>& pending) {
    std::filesystem::path path = Globals::LogPath();
    if (path.empty()) {
        if (text) {
            pending.emplace_back(text);
        }
        return;
    }
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) {
        return;  // the line is lost; the caller goes on
    }
    for (const auto& held : pending) {
        PutLine(f, held);
    }
    pending.clear();
    if (text) {
        PutLine(f, text);
    }
    std::fclose(f);
}

}  // namespace

void Globals::ResetLog(const char* text) {
    std::lock_guard lock(s_logMutex);
    Write("wb", text, s_pendingLog);
}

void Globals::WriteLog(const char* text) {
    std::lock_guard lock(s_logMutex);
    Write("ab", text, s_pendingLog);
}
