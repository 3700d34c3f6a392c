#pragma once
// Message boxes: shown through the backend, modal to their owner's top-level window, answering
// the button pressed (IDOK, IDYES, ...).

#include <string>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

int MessageBox(Hwnd owner, const std::string& text, const std::string& caption = {}, UINT type = 0);
// The button a box of this type answers when nobody chooses (its default button).
int DefaultMessageBoxButton(UINT type);
// The button that cancels a box of this type (the program ending answers it): Cancel, else No,
// else Abort, else OK.
int CancelMessageBoxButton(UINT type);
// Whether `button` is one of the buttons of a box of this type.
bool IsMessageBoxButton(UINT type, int button);

// While it lives, the top-level window of a box's owner is disabled, as a modal box makes it
// (unless it was disabled already); at its end that window is enabled and active again.
class ModalOwner {
public:
    explicit ModalOwner(Hwnd owner);
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;
    ~ModalOwner();

private:
    Hwnd top_ = kNoWindow;
};

}  // namespace plat::ui
