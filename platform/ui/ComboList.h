#pragma once
// The dropped list of a combo box: a popup under the combo box that holds the mouse while it
// is open. A press on an item chooses it; a press anywhere else closes the list unchosen.

#include "platform/ui/Window.h"

namespace plat::ui {

class ComboBox;

class ComboList : public Window {
public:
    explicit ComboList(ComboBox& combo) : combo_(combo) {}
    int ItemHeight() const;
    int ItemAt(Point client) const;  // -1 outside the items

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnMouseMove(UINT flags, Point pt) override;

private:
    ComboBox& combo_;
    int hot_ = -1;
};

}  // namespace plat::ui
