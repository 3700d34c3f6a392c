/*
 * Loads a question's demonstration script and turns it into the CRecEvent steps of
 * CFrameMgr::m_arrSlide. LoadSlideScript reads and removes the working files, deciphers the bytes
 * in memory and hands them to ParseSlideScript. That cuts them into lines, looks up the first word
 * of each in kCommands and fills a step from the rest of the line. Lines with an unknown word go
 * to the message callback instead, and malformed ones add nothing. The steps hold copies, so the
 * deciphered text may go once parsing is over.
 */
#include "engine/SlideScript.h"

#include <array>
#include <cstring>
#include <system_error>

#include "app/DataCipher.h"
#include "app/Globals.h"
#include "engine/CRecEvent.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

namespace {

// The longest text one read of a line takes; the rest of the line is read as a line of its own.
constexpr std::size_t kLinePiece = 3022;

// One script word with the values its step starts with: kind also selects how the argument is
// read, and msg is copied to m_nMsg, 0 where the table gives none.
struct Command {
    const char* word;
    std::int32_t kind;
    std::int32_t msg;
};

constexpr std::array<Command, 18> kCommands{{
    {"Delay", CRecEvent::kDelay, 0},
    {"MoveTo", CRecEvent::kMoveTo, 512},
    {"LeftDown", CRecEvent::kLeftDown, 513},
    {"LeftUp", CRecEvent::kLeftUp, 514},
    {"RightDown", CRecEvent::kRightDown, 516},
    {"RightUp", CRecEvent::kRightUp, 517},
    {"LeftClick", CRecEvent::kLeftClick, 0},
    {"LeftDoubleClick", CRecEvent::kLeftDoubleClick, 0},
    {"RightClick", CRecEvent::kRightClick, 0},
    {"KeyDown", CRecEvent::kKeyDown, 256},
    {"KeyUp", CRecEvent::kKeyUp, 257},
    {"InputFocus", CRecEvent::kInputFocus, 0},
    {"Goto", CRecEvent::kGoto, 0},
    {"BeginMouse", CRecEvent::kBeginMouse, 0},
    {"EndMouse", CRecEvent::kEndMouse, 0},
    {"GoDirect", CRecEvent::kGoDirect, 0},
    {"MoveMode", CRecEvent::kMoveMode, 0},
    {"FocusMode", CRecEvent::kFocusMode, 0},
}};

struct KeyName {
    const char* name;
    int vk;
};

// Key names as scripts spell them, matched whole and without regard to case; a key not listed here
// must be written as a single character.
constexpr std::array<KeyName, 29> kKeyNames{{
    {"BackSpace", 8}, {"Space", 32},  {"Enter", 13},        {"Ctrl", 17},  {"Esc", 27},
    {"Alt", 18},      {"Win", 91},    {"CapsLock", 20},     {"Shift", 16}, {"F1", 112},
    {"F2", 113},      {"F3", 114},    {"F4", 115},          {"F5", 116},   {"F6", 117},
    {"F7", 118},      {"F8", 119},    {"F9", 120},          {"F10", 121},  {"F11", 122},
    {"F12", 123},     {"Delete", 46}, {"Insert", 45},       {"Left", 37},  {"Right", 39},
    {"Up", 38},       {"Down", 40},   {"Print Screen", 44}, {"Tab", 9},
}};

// The counterpart of the new in MakeSlideStep, handed over with each step so that its owner frees
// it the same way.
void DeleteStep(CRecEvent* step) {
    delete step;
}

// The pieces a line-by-line read with a fixed buffer hands out: up to and including a line
// feed, at most kLinePiece bytes each.
std::vector<std::string_view> Pieces(std::string_view bytes) {
    std::vector<std::string_view> pieces;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        // Taking the line feed along makes each piece at least one byte long, even for an empty
        // line, so the loop moves on.
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        // A line of 4000 bytes gives pieces of 3022 and 978, and the second is parsed as if it
        // began a new line.
        end = std::min(end, kLinePiece);
        pieces.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return pieces;
}

// Number arguments are read as atol does: blanks, a sign, digits; 0 when there are none.
std::int32_t Number(std::string_view text) {
    return plat::AtoI(text);
}

// Reads a delimited key name, a comma and a number: 'Ctrl',1 has its comma at 6, so four
// characters from index 1 give Ctrl, and the step gets m_nX 17 and m_nY 1. Without a comma there
// is no step.
bool BuildKeyStep(CRecEvent& step, std::string_view arg) {
    const std::size_t comma = arg.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    // One delimiter character on each side of the name is dropped, whatever it is.
    std::string_view name;
    // With the comma at 0 or 1, comma - 2 would wrap round to a huge length; the name stays empty
    // instead and its key code is 0.
    if (comma >= 2) {
        name = arg.substr(1, comma - 2);
    }
    step.m_nX = SlideKeyCode(name);
    step.m_nY = Number(arg.substr(comma + 1));
    return true;
}

// Takes what lies between the first and the last quote, so quotes inside the text are kept. Fewer
// than two quotes give no step; an empty pair gives an empty text.
bool BuildTextStep(CRecEvent& step, std::string_view arg) {
    const std::size_t first = arg.find('"');
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t last = arg.rfind('"');
    if (last == first) {
        return false;
    }
    const std::string text = plat::text::from_gbk_lossy(arg.substr(first + 1, last - first - 1));
    const std::size_t size = 3 * (last - first - 1) + 1;
    // The buffer has three bytes for each GBK byte plus the terminator, 7 for a text of two bytes,
    // and grows if the converted text needs more.
    step.m_pszText = std::make_unique<char[]>(std::max(size, text.size() + 1));
    std::memcpy(step.m_pszText.get(), text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

CFrameMgr::SlideStep MakeSlideStep() {
    return {new CRecEvent, &DeleteStep};
}

// Listed names are tried first. Otherwise a single character stands for its own byte value, case
// kept ("A" gives 65), and anything else, the empty name included, gives 0.
int SlideKeyCode(std::string_view name) {
    for (const KeyName& key : kKeyNames) {
        if (plat::text::iequals(name, key.name)) {
            return key.vk;
        }
    }
    if (name.size() == 1) {
        return static_cast<unsigned char>(name[0]);
    }
    return 0;
}

std::vector<CFrameMgr::SlideStep> ParseSlideScript(std::string_view bytes,
                                                   const SlideScriptMessage& message) {
    std::vector<CFrameMgr::SlideStep> steps;
    for (std::string_view line : Pieces(bytes)) {
        // A zero byte ends the text of a line (the cipher pads the last block with them).
        if (std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
            line = line.substr(0, nul);
        }
        const std::size_t blank = line.find(' ');
        // A command needs a blank after its word, even one whose argument is ignored; without it
        // the line is skipped silently.
        if (blank == std::string_view::npos) {
            continue;
        }
        const std::string_view word = line.substr(0, blank);
        const std::string_view arg = line.substr(blank + 1);
        const Command* command = nullptr;
        for (const Command& c : kCommands) {
            if (plat::text::iequals(word, c.word)) {
                command = &c;
                break;
            }
        }
        if (command == nullptr) {
            // The user is shown only what follows the unknown word, and the line adds no step.
            if (message) {
                message(plat::text::from_gbk_lossy(arg));
            }
            continue;
        }
        CFrameMgr::SlideStep step = MakeSlideStep();
        step->m_nKind = command->kind;
        step->m_nMsg = command->msg;
        bool ok = true;
        switch (command->kind) {
            case CRecEvent::kMoveTo: {
                // A move without a comma has no point to go to: it adds no step.
                const std::size_t comma = arg.find(',');
                if (comma == std::string_view::npos) {
                    ok = false;
                    break;
                }
                // "MoveTo 120,80" gives m_nX 120 and m_nY 80.
                step->m_nX = Number(arg.substr(0, comma));
                step->m_nY = Number(arg.substr(comma + 1));
                break;
            }
            case CRecEvent::kKeyDown:
            case CRecEvent::kKeyUp:
                ok = BuildKeyStep(*step, arg);
                break;
            case CRecEvent::kInputFocus:
                ok = BuildTextStep(*step, arg);
                break;
            case CRecEvent::kBeginMouse:
            case CRecEvent::kEndMouse:
                break;
            default:
                // The remaining commands carry one number, kept in m_nY: "Delay 500" stores 500. A
                // line end still attached to the argument does not matter, as reading stops after
                // the digits.
                step->m_nY = Number(arg);
                break;
        }
        if (ok) {
            steps.push_back(std::move(step));
        }
    }
    return steps;
}

void CFrameMgr::LoadSlideScript(const std::function<void(const std::string&)>& message) {
    const std::filesystem::path enciphered = Globals::ResPath() / ".slide.dat";
    const std::filesystem::path deciphered = Globals::ResPath() / ".slide.tmp";
    // The bytes must be read before the removal below. Failures to remove land in ec and do not
    // stop the load.
    std::optional<std::string> bytes = plat::ReadFile(enciphered);
    std::error_code ec;
    // Neither working file outlives the load: the next question must not find them. The
    // deciphered text stays in memory only.
    std::filesystem::remove(enciphered, ec);
    std::filesystem::remove(deciphered, ec);
    // Without a script file the question simply gets no steps from this call.
    if (!bytes) {
        return;
    }
    const std::string text = MakeDataFileCipher(Globals::ExePath())->Decrypt(*bytes);
    SlideScriptMessage tell = message;
    if (!tell) {
        // Without a callback, messages appear in a box over the owner window, or with no parent
        // when there is no owner.
        tell = [this](const std::string& t) {
            plat::ui::MessageBox(
                m_pOwner != nullptr ? m_pOwner->GetSafeHwnd() : plat::ui::kNoWindow, t, {},
                plat::ui::MB_OK);
        };
    }
    for (SlideStep& step : ParseSlideScript(text, tell)) {
        // Steps are added behind those already in m_arrSlide, which is not cleared here.
        m_arrSlide.push_back(std::move(step));
    }
}
