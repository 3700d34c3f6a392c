#pragma once
// Writes a question's demonstration script: one command per CR LF line in GBK, enciphered like
// every data file of a pack. Build it command by command, or from a question's hot spots.

#include <filesystem>
#include <string>

#include "platform/gfx/Geometry.h"

namespace content {

struct QuestionContent;

class SlideScriptWriter {
public:
    SlideScriptWriter& Delay(int ms);
    SlideScriptWriter& MoveTo(int x, int y);  // from the question's origin
    SlideScriptWriter& LeftDown();
    SlideScriptWriter& LeftUp();
    SlideScriptWriter& RightDown();
    SlideScriptWriter& RightUp();
    SlideScriptWriter& LeftClick();
    SlideScriptWriter& LeftDoubleClick();
    SlideScriptWriter& RightClick();
    // `name` as the player's key table has it ("Ctrl", "F5", "A"); scan is the scan code.
    SlideScriptWriter& KeyDown(const std::string& name, int scan);
    SlideScriptWriter& KeyUp(const std::string& name, int scan);
    SlideScriptWriter& InputFocus(const std::string& text);  // UTF-8, no line breaks
    SlideScriptWriter& Goto(int frame);
    SlideScriptWriter& BeginMouse();
    SlideScriptWriter& EndMouse();
    SlideScriptWriter& GoDirect(bool glide);
    SlideScriptWriter& MoveMode(int mouse_keys);
    SlideScriptWriter& FocusMode(bool posted);
    SlideScriptWriter& Line(const std::string& line);  // any line, as it stands

    // The script for a question whose every frame but the last is passed by a click in its
    // first hot spot: per frame, a Goto, a glide to the spot's centre and a click.
    static SlideScriptWriter ClickThrough(const QuestionContent& q);

    const std::string& Text() const { return text_; }  // UTF-8, CR LF lines
    std::string Enciphered(const std::filesystem::path& program_folder) const;

private:
    std::string text_;
};

}  // namespace content
