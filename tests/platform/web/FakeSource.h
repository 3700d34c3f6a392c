#pragma once
// A display source that records what the server hands it and serves one page and one picture.

#include <filesystem>
#include <mutex>

#include "platform/web/DisplaySource.h"

namespace plat::web::testing {

class FakeSource : public DisplaySource {
public:
    DisplayList GetDisplayList() override {
        std::lock_guard lock(mutex);
        return list;
    }
    std::optional<std::string> GetPicturePng(int surface) override {
        if (surface != 7) {
            return std::nullopt;
        }
        return std::string("\x89PNG fake", 9);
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

    std::mutex mutex;
    DisplayList list;
    plat::html::Browser browser;
    std::vector<ClientInput> inputs;
    std::vector<plat::html::DomEvent> events;
    std::vector<std::pair<int, int>> answers;
    std::pair<int, int> screen{0, 0};
};

}  // namespace plat::web::testing
