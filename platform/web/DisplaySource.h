#pragma once
// What the display server needs of the program: the display list and pictures to send, and
// somewhere to deliver what the learner does. The server calls these on its own threads; the
// implementation hands the work to the UI thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/Browser.h"
#include "platform/html/DomEvent.h"
#include "platform/media/WebmRun.h"
#include "platform/web/ClientInput.h"
#include "platform/web/DisplayList.h"

namespace plat::web {

class DisplaySource {
public:
    virtual ~DisplaySource() = default;

    virtual DisplayList GetDisplayList() = 0;
    // The picture of a surface as the browser gets it (JPEG or PNG), nothing when there is no
    // such picture surface.
    struct PictureBytes {
        std::string type;  // "image/jpeg" or "image/png"
        std::string bytes;
        long version = 0;  // the surface's version these bytes are
    };
    virtual std::optional<PictureBytes> GetPicture(int surface) = 0;
    // The page a surface shows, nothing when there is no such page surface.
    virtual std::shared_ptr<const plat::html::Browser::Page> GetPage(int surface) = 0;

    virtual void OnInput(const ClientInput& input) = 0;
    virtual void OnDomEvent(int surface, const plat::html::DomEvent& event) = 0;
    // A window.external call; blocks until the program has answered. Nothing when the call is
    // stale or the method unknown.
    virtual std::optional<std::string> OnExternalCall(int surface, long generation,
                                                      const std::string& method,
                                                      const std::vector<std::string>& args,
                                                      const plat::html::FormState& form) = 0;
    virtual void OnPromptAnswer(int prompt, int answer) = 0;
    virtual void OnScreenSize(int width, int height) = 0;

    // Videos (GET /media/TOKEN): the file a token the program handed out stands for, nothing
    // for a token it never handed out or has withdrawn; and how each run of it ended (on the
    // run's thread).
    virtual std::optional<std::filesystem::path> GetMediaFile(const std::string& token) {
        return std::nullopt;
    }
    virtual void OnMediaRunEnded(const std::string& token, const plat::media::RunResult& result) {}

    // Set by the server: call it whenever the display list may have changed (any thread).
    std::function<void()> on_changed;
    // Set by the server: call it when a picture surface's picture (GetPicture) is ready ahead of
    // the list that will name it, for the event streams to send at once (any thread).
    std::function<void(int surface)> on_picture_ahead;
    // Set by the server: call it when a video token is withdrawn, to end its run (any thread).
    std::function<void(const std::string& token)> on_media_withdrawn;
};

}  // namespace plat::web
