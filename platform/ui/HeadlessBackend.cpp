/*
 * Stands in for the display by answering boxes and menus from two queues filled beforehand and
 * logging what was asked. A request takes the front entry of its queue, records the outcome and
 * hands the answer to its ModalCompletion, at once or through a desktop timer. Busy boxes bypass
 * the queue and wait in a list of their own. Offered videos are kept in a map by address, so that
 * damage can be reported to whoever offered them.
 */
#include "platform/ui/HeadlessBackend.h"

#include <algorithm>

#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

void HeadlessBackend::AnswerMessageBox(int button, int delay_ms) {
    box_script_.push_back(Scripted{button, std::max(delay_ms, 0)});
}

// Boxes the program has ended stay in the list until this call, which is why RetextMessageBox also
// asks IsDone.
void HeadlessBackend::CancelBusyBox() {
    for (auto& done : busy_boxes_) {
        done->Complete(IDCANCEL);
    }
    busy_boxes_.clear();
}

void HeadlessBackend::AnswerPopupMenu(UINT command, int delay_ms) {
    menu_script_.push_back(Scripted{static_cast<int>(command), std::max(delay_ms, 0)});
}

// With no delay the answer is given before this returns, so the caller may find the request
// already complete. Otherwise the timer's function holds a share of `done`, keeping it alive until
// the clock gets there.
void HeadlessBackend::CompleteLater(std::shared_ptr<ModalCompletion> done, int answer,
                                    int delay_ms) {
    if (delay_ms == 0) {
        done->Complete(answer);
        return;
    }
    Desktop& d = Desktop::Get();
    d.Timers().CallAt(d.GetClock().NowMs() + delay_ms, [done, answer] { done->Complete(answer); });
}

void HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request,
                                     std::shared_ptr<ModalCompletion> done) {
    MessageBoxRecord record{request, DefaultMessageBoxButton(request.type), false};
    // Leaves the script untouched, so an answer queued for an ordinary box is not used up by a
    // busy one.
    if ((request.type & MB_TYPEMASK) == MB_CANCELONLY) {
        // A busy box is the program's to end: nobody answers it unless a test cancels it.
        record.answer = 0;
        boxes_.push_back(record);
        busy_boxes_.push_back(std::move(done));
        return;
    }
    int delay = 0;
    if (!box_script_.empty()) {
        record.answer = box_script_.front().answer;
        delay = box_script_.front().delay_ms;
        record.scripted = true;
        box_script_.pop_front();
    }
    // Logged before completing, so the record is there whatever the answer sets off.
    boxes_.push_back(record);
    CompleteLater(std::move(done), record.answer, delay);
}

void HeadlessBackend::RetextMessageBox(const std::shared_ptr<ModalCompletion>& done,
                                       const std::string& text) {
    // Only a busy box still open logs a new text; for any other box the call does nothing.
    if (std::find(busy_boxes_.begin(), busy_boxes_.end(), done) != busy_boxes_.end() &&
        !done->IsDone()) {
        busy_texts_.push_back(text);
    }
}

void HeadlessBackend::ShowPopupMenu(const PopupMenuRequest& request,
                                    std::shared_ptr<ModalCompletion> done) {
    MenuRecord record{request, 0, false};
    int delay = 0;
    if (!menu_script_.empty()) {
        const auto wanted = static_cast<UINT>(menu_script_.front().answer);
        // A command the menu does not offer is recorded as 0, yet its script entry is still used
        // up: a queued 40 against a menu where 40 cannot be chosen dismisses that menu, and the
        // next menu gets the next entry.
        record.answer = request.menu.CanChoose(wanted) ? wanted : 0;
        delay = menu_script_.front().delay_ms;
        record.scripted = true;
        menu_script_.pop_front();
    }
    menus_.push_back(record);
    CompleteLater(std::move(done), static_cast<int>(record.answer), delay);
}

void HeadlessBackend::OnModalDialog(Window& dialog) {
    if (modal_hook_) {
        modal_hook_(dialog);
    }
}

void HeadlessBackend::OnPictureAhead(Window& window) {
    // Keeps the handle, not the window, so the log stays usable after the window is gone.
    pictures_ahead_.push_back(window.GetSafeHwnd());
}

std::string HeadlessBackend::OfferVideo(const std::filesystem::path& file,
                                        std::function<void(std::int64_t)> on_damaged) {
    // The number only goes up, so after "/media/1" is withdrawn the next offer is "/media/2" and
    // an old address never names a newer file.
    std::string source = "/media/" + std::to_string(next_video_++);
    videos_[source] = Offer{file, std::move(on_damaged)};
    return source;
}

void HeadlessBackend::WithdrawVideo(const std::string& source) {
    videos_.erase(source);
}

std::filesystem::path HeadlessBackend::OfferedVideo(const std::string& source) const {
    auto it = videos_.find(source);
    return it == videos_.end() ? std::filesystem::path{} : it->second.file;
}

void HeadlessBackend::DamageVideo(const std::string& source, std::int64_t ms) {
    auto it = videos_.find(source);
    if (it != videos_.end() && it->second.on_damaged) {
        // Erasing the map entry would destroy the stored function while it runs; the copy outlives
        // that.
        auto on_damaged = it->second.on_damaged;  // may withdraw the video
        on_damaged(ms);
    }
}

}  // namespace plat::ui
