#pragma once
// A minimal IP address control: four fields of 0 to 255, each blank or holding a number.
// Digits go into the focused field (a fourth digit, or a '.', moves to the next field); a value
// above 255 becomes 255. Each change of a field tells the parent with IPN_FIELDCHANGED.

#include <array>
#include <cstdint>

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class IpAddress : public Window {
public:
    // The address as one number (first field in the high byte); answers the non-blank fields.
    int GetAddress(std::uint32_t* address) const;
    void SetAddress(std::uint32_t address);
    void SetAddress(int a, int b, int c, int d) {
        SetAddress((std::uint32_t(a & 255) << 24) | (std::uint32_t(b & 255) << 16) |
                   (std::uint32_t(c & 255) << 8) | std::uint32_t(d & 255));
    }
    void ClearAddress();
    bool IsBlank() const;
    int FocusedField() const { return field_; }
    void SetFieldFocus(int field);
    std::string FieldText(int field) const;

    const char* ClassName() const override { return "SysIPAddress32"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, Point pt) override;

private:
    void Changed(int field);

    std::array<int, 4> fields_{-1, -1, -1, -1};  // -1 = blank
    std::array<int, 4> digits_{};                // digits typed into each field so far
    int field_ = 0;
};

}  // namespace plat::ui
