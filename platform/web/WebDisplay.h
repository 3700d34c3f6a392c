#pragma once
// The web backend of the window layer: it describes the desktop to the display server (pages of
// HTML windows, pictures of the other windows, the demonstration's pointer), shows message boxes
// and popup menus in the browser, and hands what the learner does in the browser to the UI
// thread.
//
// Made and destroyed on the UI thread; installs itself as the desktop's backend while it lives.
// A server that serves it must be stopped before it is destroyed.
// The display list is rebuilt on the UI thread whenever the desktop reports a change, and read by
// the server's threads from that snapshot only.
//
// A top-level window whose class name is kPointerClass is shown as the pointer layer at its
// place, not as a picture.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/ui/Backend.h"
#include "platform/web/DisplaySource.h"
#include "platform/web/PictureEncoder.h"
#include "platform/web/UiTaskWindow.h"

namespace plat::ui {
class Window;
}

namespace plat::web {

inline constexpr const char* kPointerClass = "FakePointer";

class WebDisplay final : public plat::ui::Backend, public DisplaySource {
public:
    WebDisplay();
    ~WebDisplay() override;

    // ---- Backend (UI thread) ----
    void ShowMessageBox(const plat::ui::MessageBoxRequest& request,
                        std::shared_ptr<plat::ui::ModalCompletion> done) override;
    void RetextMessageBox(const std::shared_ptr<plat::ui::ModalCompletion>& done,
                          const std::string& text) override;
    void ShowPopupMenu(const plat::ui::PopupMenuRequest& request,
                       std::shared_ptr<plat::ui::ModalCompletion> done) override;
    void OnModalDialog(plat::ui::Window& dialog) override;
    void OnDisplayChanged() override;
    void OnPictureAhead(plat::ui::Window& window) override;
    bool ShowsPages() const override { return true; }
    std::string OfferVideo(const std::filesystem::path& file,
                           std::function<void(std::int64_t)> on_damaged) override;
    void WithdrawVideo(const std::string& source) override;

    // ---- DisplaySource (server threads) ----
    DisplayList GetDisplayList() override;
    std::optional<PictureBytes> GetPicture(int surface) override;
    std::shared_ptr<const plat::html::Browser::Page> GetPage(int surface) override;
    void OnInput(const ClientInput& input) override;
    void OnDomEvent(int surface, const plat::html::DomEvent& event) override;
    std::optional<std::string> OnExternalCall(int surface, long generation,
                                              const std::string& method,
                                              const std::vector<std::string>& args,
                                              const plat::html::FormState& form) override;
    void OnPromptAnswer(int prompt, int answer) override;
    void OnScreenSize(int width, int height) override;
    std::optional<std::filesystem::path> GetMediaFile(const std::string& token) override;
    void OnMediaRunEnded(const std::string& token, const plat::media::RunResult& result) override;

    // A window.external call that has not been answered after this long is answered empty.
    static constexpr int kExternalTimeoutMs = 20000;
    // Input the browser made longer ago than this counts as made this long ago.
    static constexpr std::int64_t kMaxInputAgeMs = 10000;

private:
    struct PendingCall;
    struct Picture {
        std::uint64_t key = 0;  // what the picture was made from
        long version = 0;
        std::shared_ptr<EncodedPicture> painted;
        std::shared_ptr<const std::string> as_is;  // the JPEG it is, when sent as it is
        std::optional<plat::Rect> marks;  // what is drawn over that JPEG (client coordinates)
    };
    // The picture of what is drawn over a window's JPEG has the window's id plus this (window
    // handles stay far below it; the picture route takes ids of up to nine digits).
    static constexpr int kMarksIdOffset = 500'000'000;
    struct OpenPrompt {
        Prompt prompt;
        std::shared_ptr<plat::ui::ModalCompletion> done;
        std::vector<int> answers;  // what this prompt accepts
    };

    void Rebuild();
    void AddWindow(plat::ui::Window* w, DisplayList& list, int& z);
    // The page windows not shown now, which the browser keeps.
    void AddKept(DisplayList& list);
    void AddPrompt(OpenPrompt p);
    void ReleaseCalls();
    void Changed();
    // Runs `work` on the UI thread after the input handed on before it: what a page reports
    // (clicks, links, window.external calls) is made of that input, so it must not overtake it
    // (a click before the release it came from, a drag request before its press).
    void RunInInputOrder(std::function<void()> work);

    PictureEncoder encoder_;
    UiTaskWindow tasks_;
    plat::ui::Backend* previous_backend_ = nullptr;
    // Pages of the display list being built (UI thread only).
    std::map<int, std::shared_ptr<const plat::html::Browser::Page>> building_pages_;

    std::mutex mutex_;  // guards everything below
    DisplayList list_;
    std::map<int, Picture> pictures_;
    std::map<int, std::shared_ptr<const plat::html::Browser::Page>> pages_;
    std::vector<OpenPrompt> prompts_;
    int next_prompt_ = 1;
    std::vector<std::shared_ptr<PendingCall>> calls_;

    // Input and page events are handed on one at a time; the modifier keys as this display last
    // set them (the desktop's own key state lags behind until the UI thread has taken the input).
    std::mutex input_mutex_;
    bool shift_down_ = false, ctrl_down_ = false, alt_down_ = false;
    std::int64_t last_input_time_ = 0;  // the desktop clock's time of the last input handed on
    // The desktop clock's time of `in`, made when the browser says it was: as long before now
    // as the browser's time lies before this machine's time now (up to kMaxInputAgeMs), never
    // before the input handed on before it.
    std::int64_t InputTime(const ClientInput& in);

    // The videos offered to pages, by token.
    struct OfferedVideo {
        std::filesystem::path file;
        std::function<void(std::int64_t)> on_damaged;  // UI thread only
    };
    std::mutex media_mutex_;
    std::map<std::string, OfferedVideo> videos_;
};

}  // namespace plat::web
