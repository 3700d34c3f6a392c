#include "platform/ui/HeadlessBackend.h"

#include <algorithm>

#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace plat::ui {

void HeadlessBackend::AnswerMessageBox(int button, int delay_ms) {
    box_script_.push_back(Scripted{button, std::max(delay_ms, 0)});
}

void HeadlessBackend::AnswerPopupMenu(UINT command, int delay_ms) {
    menu_script_.push_back(Scripted{static_cast<int>(command), std::max(delay_ms, 0)});
}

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
    int delay = 0;
    if (!box_script_.empty()) {
        record.answer = box_script_.front().answer;
        delay = box_script_.front().delay_ms;
        record.scripted = true;
        box_script_.pop_front();
    }
    boxes_.push_back(record);
    CompleteLater(std::move(done), record.answer, delay);
}

void HeadlessBackend::ShowPopupMenu(const PopupMenuRequest& request,
                                    std::shared_ptr<ModalCompletion> done) {
    MenuRecord record{request, 0, false};
    int delay = 0;
    if (!menu_script_.empty()) {
        const auto wanted = static_cast<UINT>(menu_script_.front().answer);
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

}  // namespace plat::ui
