#pragma once
// A minimal rich edit: an edit whose text may hold line breaks (Enter inserts one) and is not
// limited to the width of the control. Formatting is not kept.

#include "platform/ui/Edit.h"

namespace plat::ui {

class RichEdit : public Edit {
public:
    const char* ClassName() const override { return "RichEdit20A"; }

protected:
    bool ShowsWrappedText() const override { return false; }  // its one-line view, as ever
    int OnCreate() override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
};

}  // namespace plat::ui
