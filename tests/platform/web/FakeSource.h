/*
 * Plays the program's side of a DisplayServer, so a test can set what is served and inspect what
 * came back. The overrides answer from the public fields or append to them. Those that record take
 * the one mutex, so a test holds it too when it touches their fields while the server runs. A
 * finished media run is also signalled, which lets a test wait for it.
 */
#pragma once
// A display source that records what the server hands it and serves one page and one picture.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/web/DisplaySource.h"

namespace plat::web::testing {

class FakeSource : public DisplaySource {
public:
    DisplayList GetDisplayList() override {
        std::lock_guard lock(mutex);
        return list;
    }
    // Surface 7's picture: "\x89PNG fake" and a version digit, which a test moves on.
    std::optional<PictureBytes> GetPicture(int surface) override {
        if (surface != 7) {
            return std::nullopt;
        }
        // Held across both reads of picture_version, so the bytes and the version number agree.
        std::lock_guard lock(mutex);
        // With '1' the data is the nine bytes followed by "1", and the version is 1. Subtracting
        // '0' needs a digit character.
        return PictureBytes{"image/png", std::string("\x89PNG fake", 9) + picture_version,
                            picture_version - '0'};
    }
    std::shared_ptr<const plat::html::Browser::Page> GetPage(int surface) override {
        return surface == 3 ? browser.page() : nullptr;
    }
    void OnInput(const ClientInput& in) override {
        std::lock_guard lock(mutex);
        inputs.push_back(in);
    }
    void OnDomEvent(int surface, const plat::html::DomEvent& ev) override {
        std::lock_guard lock(mutex);
        events.push_back(ev);
    }
    std::optional<std::string> OnExternalCall(int surface, long generation,
                                              const std::string& method,
                                              const std::vector<std::string>& args,
                                              const plat::html::FormState&) override {
        if (method != "join") {
            return std::nullopt;
        }
        // Arguments "a" and "b" give "a;b;". No arguments give an empty string, still an answer,
        // unlike nullopt.
        std::string out;
        for (const auto& a : args) {
            out += a + ";";
        }
        return out;
    }
    void OnPromptAnswer(int prompt, int answer) override {
        std::lock_guard lock(mutex);
        answers.emplace_back(prompt, answer);
    }
    void OnScreenSize(int w, int h) override {
        std::lock_guard lock(mutex);
        screen = {w, h};
    }

    std::optional<std::filesystem::path> GetMediaFile(const std::string& token) override {
        std::lock_guard lock(mutex);
        auto it = media.find(token);
        // The path is copied out under the lock, so clearing media later leaves the caller's copy
        // intact.
        return it == media.end() ? std::nullopt : std::optional(it->second);
    }
    void OnMediaRunEnded(const std::string& token, const plat::media::RunResult& r) override {
        std::lock_guard lock(mutex);
        // Stored under the mutex before the notify, so a waiter checking the size of runs_ended
        // cannot miss it.
        runs_ended.push_back({token, r.end, std::chrono::steady_clock::now()});
        run_ended.notify_all();
    }
    struct EndedRun {
        std::string token;
        plat::media::RunResult::End end;
        std::chrono::steady_clock::time_point at;
    };

    std::mutex mutex;
    DisplayList list;
    char picture_version = '1';
    plat::html::Browser browser;
    std::vector<ClientInput> inputs;
    std::vector<plat::html::DomEvent> events;
    std::vector<std::pair<int, int>> answers;
    std::pair<int, int> screen{0, 0};
    std::map<std::string, std::filesystem::path> media;
    std::vector<EndedRun> runs_ended;
    std::condition_variable run_ended;
};

}  // namespace plat::web::testing
