/*
 * Collects a demonstration script as UTF-8 text, one command per line. The command methods format
 * their operands and go through `Line`, which returns the writer so that calls can be chained; the
 * order of calls is the order of the script. Conversion to GBK and enciphering happen only in
 * `Enciphered`, which leaves the text unchanged, so more commands can still be added afterwards.
 */
#include "tools/content/SlideScriptWriter.h"

#include "app/DataCipher.h"
#include "platform/base/Text.h"
#include "tools/content/QuestionPackWriter.h"

namespace content {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

}  // namespace

// Adds the line end itself, so the text passed in should not carry one.
SlideScriptWriter& SlideScriptWriter::Line(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
    return *this;
}

SlideScriptWriter& SlideScriptWriter::Delay(int ms) {
    return Line("Delay " + Num(ms));
}
SlideScriptWriter& SlideScriptWriter::MoveTo(int x, int y) {
    return Line("MoveTo " + Num(x) + "," + Num(y));
}
// Commands that need no operand are still written with a 0.
SlideScriptWriter& SlideScriptWriter::LeftDown() {
    return Line("LeftDown 0");
}
SlideScriptWriter& SlideScriptWriter::LeftUp() {
    return Line("LeftUp 0");
}
SlideScriptWriter& SlideScriptWriter::RightDown() {
    return Line("RightDown 0");
}
SlideScriptWriter& SlideScriptWriter::RightUp() {
    return Line("RightUp 0");
}
SlideScriptWriter& SlideScriptWriter::LeftClick() {
    return Line("LeftClick 0");
}
SlideScriptWriter& SlideScriptWriter::LeftDoubleClick() {
    return Line("LeftDoubleClick 0");
}
SlideScriptWriter& SlideScriptWriter::RightClick() {
    return Line("RightClick 0");
}
// The name goes between the quotes as it stands, with no escaping; the same holds for the text of
// `InputFocus`.
SlideScriptWriter& SlideScriptWriter::KeyDown(const std::string& name, int scan) {
    return Line("KeyDown \"" + name + "\"," + Num(scan));
}
SlideScriptWriter& SlideScriptWriter::KeyUp(const std::string& name, int scan) {
    return Line("KeyUp \"" + name + "\"," + Num(scan));
}
SlideScriptWriter& SlideScriptWriter::InputFocus(const std::string& text) {
    return Line("InputFocus \"" + text + "\"");
}
SlideScriptWriter& SlideScriptWriter::Goto(int frame) {
    return Line("Goto " + Num(frame));
}
SlideScriptWriter& SlideScriptWriter::BeginMouse() {
    return Line("BeginMouse 0");
}
SlideScriptWriter& SlideScriptWriter::EndMouse() {
    return Line("EndMouse 0");
}
SlideScriptWriter& SlideScriptWriter::GoDirect(bool glide) {
    return Line("GoDirect " + Num(glide ? 1 : 0));
}
SlideScriptWriter& SlideScriptWriter::MoveMode(int mouse_keys) {
    return Line("MoveMode " + Num(mouse_keys));
}
SlideScriptWriter& SlideScriptWriter::FocusMode(bool posted) {
    return Line("FocusMode " + Num(posted ? 1 : 0));
}

SlideScriptWriter SlideScriptWriter::ClickThrough(const QuestionContent& q) {
    SlideScriptWriter w;
    for (std::size_t i = 0; i < q.frames.size(); ++i) {
        const QuestionFrame& f = q.frames[i];
        // A frame without a hot spot offers nothing to click, so it gets no commands, not even a
        // Goto.
        if (f.hot_spots.empty()) {
            continue;
        }
        const plat::Rect& r = f.hot_spots.front();
        // Goto counts frames from 1, the vector from 0. The target is the middle of the spot: left
        // 100 and right 180 give x = 140.
        w.Goto(static_cast<int>(i) + 1)
            .MoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2)
            .Delay(500)
            .LeftClick()
            .Delay(500);
    }
    return w;
}

// The conversion to GBK has to come first, because the cipher works on the bytes that end up in
// the file.
std::string SlideScriptWriter::Enciphered(const std::filesystem::path& program_folder) const {
    return MakeDataFileCipher(program_folder)->Encrypt(plat::text::to_gbk(text_));
}

}  // namespace content
