#pragma once
// The edit field inside a drop-down combo box: an ordinary edit whose arrow, Enter, Esc and F4
// keys belong to the combo box.

#include "platform/ui/Edit.h"

namespace plat::ui {

class ComboBox;

class ComboEdit : public Edit {
public:
    explicit ComboEdit(ComboBox& combo) : combo_(combo) {}

protected:
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;

private:
    ComboBox& combo_;
};

}  // namespace plat::ui
