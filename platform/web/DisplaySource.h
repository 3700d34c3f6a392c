#pragma once
// What the display server needs of the program: the display list and pictures to send, and
// somewhere to deliver what the learner does. The server calls these on its own threads; the
// implementation hands the work to the UI thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/Browser.h"
#include "platform/html/DomEvent.h"
#include "platform/web/ClientInput.h"
#include "platform/web/DisplayList.h"

namespace plat::web {

class DisplaySource {
public:
    virtual ~DisplaySource() = default;

    virtual DisplayList GetDisplayList() = 0;
    // The picture of a surface as PNG bytes, nothing when there is no such picture surface.
    virtual std::optional<std::string> GetPicturePng(int surface) = 0;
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

    // Set by the server: call it whenever the display list may have changed (any thread).
    std::function<void()> on_changed;
};

}  // namespace plat::web
