#pragma once
// A dialog: made from a template (size and style), modeless (CreateDialog) or modal (DoModal,
// which disables the owner and runs a nested loop until EndDialog). The dialog manager moves
// the focus with Tab and turns Enter and Esc into IDOK and IDCANCEL.

#include <memory>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalCompletion.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Dialog : public Window {
public:
    Dialog() = default;
    explicit Dialog(const DialogTemplate& tpl) : template_(tpl) {}

    void SetTemplate(const DialogTemplate& tpl) { template_ = tpl; }
    const DialogTemplate& GetTemplate() const { return template_; }

    // Modeless: a child of `parent` when the template says so, else a popup it owns; at (0, 0)
    // of the parent, or centred on the owner. Hidden until shown.
    bool CreateDialog(Window* parent);
    // Modal: answers what EndDialog was given, or -1 when the dialog cannot be made.
    int DoModal(Window* owner = nullptr);
    void EndDialog(int result);
    bool IsModal() const { return modal_ != nullptr; }
    // A modeless dialog that holds its owner, as a modal one does without a loop of its own:
    // while it shows, its owner's top-level window is disabled (it takes no clicks, and the keys
    // made on it come here, Desktop::GetInputPage), and enabled again when the dialog hides or
    // goes. An owner disabled already is left as it is.
    void SetHoldsOwner(bool hold);
    bool HoldsOwner() const { return holds_owner_; }

    // The dialog manager's keys for this dialog and its controls.
    bool IsDialogMessage(Message& msg);

    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }
    const char* ClassName() const override { return "#32770"; }
    bool PreTranslateMessage(Message& msg) override { return IsDialogMessage(msg); }
    LRESULT WindowProc(Message& msg) override;

protected:
    // True: the layer gives the focus to the first control that takes it.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override { OnCancel(); }

private:
    bool CreateFromTemplate(Window* parent, bool visible);
    Window* NextTabStop(Window* from, bool backwards) const;
    void FocusFirstControl();
    // Disables the owner (`hold`) or gives back the owner this dialog disabled.
    void HoldOwner(bool hold);

    DialogTemplate template_;
    std::shared_ptr<ModalCompletion> modal_;
    bool focus_first_ = false;
    bool holds_owner_ = false;
    Hwnd held_ = kNoWindow;  // the owner this dialog disabled
};

}  // namespace plat::ui
