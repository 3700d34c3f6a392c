#pragma once
// Format flags of Canvas::DrawText, with the values of the Win32 DT_ flags they stand in for.

namespace plat {

inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;     // with DT_SINGLELINE
inline constexpr unsigned DT_BOTTOM = 0x0008;      // with DT_SINGLELINE
inline constexpr unsigned DT_WORDBREAK = 0x0010;   // wrap at spaces and between CJK characters
inline constexpr unsigned DT_SINGLELINE = 0x0020;  // line breaks in the text count as spaces
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;  // for CalcTextRect; DrawText ignores it
inline constexpr unsigned DT_NOPREFIX = 0x0800;  // without it "&x" shows "x" and "&&" shows "&"

}  // namespace plat
