#pragma once
// The backend without a display: message boxes and popup menus are answered from a script, in
// order, optionally after some clock time; every request is logged. A message box without a
// scripted answer gets its default button, a menu without one is dismissed.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"

namespace plat::ui {

class HeadlessBackend : public Backend {
public:
    struct MessageBoxRecord {
        MessageBoxRequest request;
        int answer = 0;
        bool scripted = false;
    };
    struct MenuRecord {
        PopupMenuRequest request;
        UINT answer = 0;
        bool scripted = false;
    };

    // The next message box is answered with `button` after `delay_ms` of clock time.
    void AnswerMessageBox(int button, int delay_ms = 0);
    // Busy boxes (MB_CANCELONLY) are not answered by the script: the program ends them. This
    // presses 取消 on those still open.
    void CancelBusyBox();
    // The next popup menu chooses `command` (0 dismisses it) after `delay_ms`. A command that
    // the menu does not offer as an enabled item dismisses the menu, as a click beside it would.
    void AnswerPopupMenu(UINT command, int delay_ms = 0);
    // Runs when a modal dialog opens, inside its loop.
    void SetModalDialogHook(std::function<void(Window&)> hook) { modal_hook_ = std::move(hook); }

    // Each box's record carries the text it was shown with; a busy box's later texts, in order.
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
    const std::vector<std::string>& BusyTexts() const { return busy_texts_; }
    const std::vector<MenuRecord>& PopupMenus() const { return menus_; }
    std::size_t PendingMessageBoxAnswers() const { return box_script_.size(); }
    std::size_t PendingMenuAnswers() const { return menu_script_.size(); }
    int DisplayChanges() const { return display_changes_; }
    // The windows whose pictures were offered ahead of the display, in order.
    const std::vector<Hwnd>& PicturesAhead() const { return pictures_ahead_; }

    void ShowMessageBox(const MessageBoxRequest& request,
                        std::shared_ptr<ModalCompletion> done) override;
    void RetextMessageBox(const std::shared_ptr<ModalCompletion>& done,
                          const std::string& text) override;
    void ShowPopupMenu(const PopupMenuRequest& request,
                       std::shared_ptr<ModalCompletion> done) override;
    void OnModalDialog(Window& dialog) override;
    void OnDisplayChanged() override { ++display_changes_; }
    void OnPictureAhead(Window& window) override;

    // Videos are offered at "/media/<n>" and nothing streams them; a test plays the element's
    // part (plat::html::Browser::ReportVideo).
    std::string OfferVideo(const std::filesystem::path& file,
                           std::function<void(std::int64_t)> on_damaged) override;
    void WithdrawVideo(const std::string& source) override;
    // The file an address offered and not withdrawn stands for; empty for none.
    std::filesystem::path OfferedVideo(const std::string& source) const;
    std::size_t OfferedVideoCount() const { return videos_.size(); }
    // As if playing `source` found its file damaged at `ms`.
    void DamageVideo(const std::string& source, std::int64_t ms);

private:
    struct Scripted {
        int answer;
        int delay_ms;
    };
    static void CompleteLater(std::shared_ptr<ModalCompletion> done, int answer, int delay_ms);

    std::deque<Scripted> box_script_;
    std::vector<std::shared_ptr<ModalCompletion>> busy_boxes_;
    std::vector<std::string> busy_texts_;
    std::deque<Scripted> menu_script_;
    std::vector<MessageBoxRecord> boxes_;
    std::vector<MenuRecord> menus_;
    std::function<void(Window&)> modal_hook_;
    int display_changes_ = 0;
    std::vector<Hwnd> pictures_ahead_;
    struct Offer {
        std::filesystem::path file;
        std::function<void(std::int64_t)> on_damaged;
    };
    std::map<std::string, Offer> videos_;
    int next_video_ = 1;
};

}  // namespace plat::ui
