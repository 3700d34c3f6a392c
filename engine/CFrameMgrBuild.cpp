// The building side of a question: pack extraction, the frame records read from the course
// file, the frame windows, and the method records.

#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "app/CExtractFiles.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFinishDlg.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CHelpLine.h"
#include "engine/CourseParser.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Variant.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"

namespace {

// Reading stops after this many frames, even if the course text holds more.
constexpr int kMaxFrames = 100;
constexpr std::size_t kValueBuffer = 1023;  // the profile reader's buffer
// Both tables of method records are written under this one user id.
const char* const kUserId = "default";
const char* const kSection = "Course";

void Tell(const plat::ui::Window* owner, const std::string& text) {
    plat::ui::MessageBox(owner != nullptr ? owner->GetSafeHwnd() : plat::ui::kNoWindow, text,
                         Globals::s_strProductName);
}

// Builds key names and short lines from one or two numbers: "TISHI_%d_LINE_%d" with 2 and 3 gives
// "TISHI_2_LINE_3". A format with one placeholder ignores k. The result is cut at 63 characters,
// so longer text must be joined on outside.
std::string Key(const char* format, int n, int k = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n, k);
    return buf;
}

}  // namespace

// Fills the picture map that ReadFrames searches, so it has to run first: a background that cannot
// be found ends the list of frames. Failures are only shown to the learner and not returned, so
// the caller notices them by what is absent afterwards.
void CFrameMgr::ExtractPack() {
    const std::filesystem::path pack = Globals::ExePath() / "db" / (std::to_string(m_nID) + ".dll");
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined is treated
    // like a file that does not exist.
    if (!std::filesystem::is_regular_file(pack, ec)) {
        Tell(m_pOwner, pack.string() + " 不存在，请与技术支持联系！");
        return;
    }
    CExtractFiles extract(pack);
    extract.SetImageTarget(&m_mapImages, &m_arrImages);
    std::vector<FileInfo> list;
    if (!extract.ReadFileList(list)) {
        Tell(m_pOwner, "读取文件列表失败，请与技术支持联系！");
        return;
    }
    if (!extract.ExtractAll(list, "notused")) {
        Tell(m_pOwner, "Extra files error .");
    }
}

// Frames are numbered from 1 without gaps, and the first number whose background is not named or
// not found ends the list. If frame 3 has no background, frame 4 is never read. No frame count is
// taken from the text.
std::string CFrameMgr::ReadFrames(std::string_view course_text) {
    plat::IniFile ini;
    ini.LoadText(course_text);
    auto value = [&ini](const std::string& key) {
        return ini.GetString(kSection, key, "", kValueBuffer);
    };
    // Every hint line is a key of its own: a frame cannot have more lines than the section keys.
    const std::size_t keys = ini.Keys(kSection).size();
    for (int n = 1; n <= kMaxFrames; ++n) {
        const std::string bk = value(Key("backG_%d", n));
        if (bk.empty() || FramePicture(bk) == nullptr) {
            break;
        }
        CFrameInfo* record = NewObject<CFrameInfo>();
        record->m_nFrame = n;
        record->m_strBkImage = bk;
        // Without a position the record keeps its default point. The overlay's position is read
        // only when an overlay is named.
        if (std::string pos = value(Key("BGPos_%d", n)); !pos.empty()) {
            record->m_ptBk = CourseParser::ParsePoint(pos);
        }
        if (std::string vice = value(Key("ViceG_%d", n)); !vice.empty()) {
            record->m_strViceImage = vice;
            if (std::string pos = value(Key("VGPos_%d", n)); !pos.empty()) {
                record->m_ptVice = CourseParser::ParsePoint(pos);
            }
        }
        ++m_nFrameCount;
        record->m_strFocus = value(Key("focus_%d", n));
        CHelpInfo& box = record->m_helpInfo;
        // Starts at zero so that values ParseBox does not fill in stay defined.
        int values[4] = {0, 0, 0, 0};
        CourseParser::ParseBox(value(Key("TISHI_%d", n)), values);
        box.m_nX = values[0];
        box.m_nY = values[1];
        box.m_nWidth = values[2];
        box.m_nHeight = values[3];
        box.m_nTrans = ini.GetInt(kSection, Key("TISHI_%d_TRANS", n), 0);
        const int count = ini.GetInt(kSection, Key("TISHI_%d_LC", n), 0);
        // Keeps a damaged count from creating a huge number of line objects: 5000 lines in a
        // section of 40 keys is refused. The negative test comes first because the cast would turn
        // -1 into a very large number.
        if (count < 0 || static_cast<std::size_t>(count) > keys) {
            return "frame " + std::to_string(n) + " has " + std::to_string(count) +
                   " hint lines, the course file holds " + std::to_string(keys) + " keys";
        }
        // Line k of a frame stands for method k in MarkMethod, so the order matters. A missing key
        // still adds a line, which keeps the later numbers in place.
        for (int k = 1; k <= count; ++k) {
            CHelpLine* line = NewObject<CHelpLine>();
            CourseParser::ParseHintLine(value(Key("TISHI_%d_LINE_%d", n, k)), line->m_crColor,
                                        line->m_strText);
            box.m_arrLines.push_back(line);
        }
        m_arrFrames.push_back(record);
    }
    return {};
}

// Builds one hidden window for each record, in frame order. ReadFrames must have run, and the
// owner, m_nX and m_nY must be set, since they are used here as parent and starting position.
void CFrameMgr::CreateFrameWindows() {
    // The first frame shows next: its pictures decode while the windows are made.
    if (!m_arrFrames.empty()) {
        StartDecodingFramePictures(m_arrFrames.front());
    }
    for (std::size_t i = 0; i < m_arrFrames.size(); ++i) {
        CFrameInfo* record = m_arrFrames[i];
        CFrame* frame = NewWnd<CFrame>(m_pOwner);
        record->m_pFrame = frame;
        frame->m_pFrameInfo = record;
        frame->m_pFrameMgr = this;
        // A frame whose window cannot be created stays linked to its record but gets no pictures,
        // figures or finish window; the others are still built.
        if (m_pOwner == nullptr || !frame->CreateDialog(m_pOwner)) {
            continue;
        }
        frame->SetBackground(FramePicture(record->m_strBkImage), true, record->m_ptBk.x,
                             record->m_ptBk.y);
        ShowAsIs(frame, record->m_strBkImage);
        if (!record->m_strViceImage.empty()) {
            frame->SetOverlay(FramePicture(record->m_strViceImage), record->m_ptVice.x,
                              record->m_ptVice.y, true);
        }
        // Needs the background set just before. The finish window below is centred on the
        // resulting m_sizeBk, and GotoFrame sizes the owner by it.
        frame->SizeToBackground();
        frame->ShowWindow(plat::ui::SW_HIDE);
        frame->SetWindowPos(plat::ui::ZOrder::Top, m_nX, m_nY, 0, 0,
                            plat::ui::SWP_NOSIZE | plat::ui::SWP_NOZORDER);
        frame->SetFont(m_font, true);

        // Only the last frame gets a finish window, which GotoFrame shows on arrival there.
        if (i + 1 == m_arrFrames.size()) {
            CFinishDlg* finish = NewWnd<CFinishDlg>();
            frame->m_pFinishDlg = finish;
            if (finish->CreateDialog(frame)) {
                const plat::Size bk = frame->m_sizeBk;
                // Half the background less 137 and 74: a picture of 800 by 600 puts the window at
                // 263, 226. The size 400 by 100 stays only if finish.bmp cannot be loaded;
                // otherwise the picture sets it.
                finish->SetWindowPos(plat::ui::ZOrder::Top, bk.cx / 2 - 137, bk.cy / 2 - 74, 400,
                                     100, plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
                auto picture =
                    plat::gfx::LoadPictureFile(Globals::ResPath() / "images" / "finish.bmp");
                if (picture) {
                    finish->SetBackground(
                        std::make_unique<plat::gfx::Bitmap>(std::move(picture.bitmap)), true);
                    finish->SizeToBackground();
                }
                finish->ShowWindow(plat::ui::SW_HIDE);
                frame->m_arrChildren.push_back(finish);
            }
        }
        // The question owns the figures and the frame only refers to them. Their order here is the
        // 0-based index that HitFigure takes.
        for (auto& figure : CourseParser::ParseFigures(record->m_strFocus)) {
            frame->m_arrFigures.push_back(AddObject(std::move(figure)));
        }
    }
    // Called when all windows exist, so a script may reach any frame from here. The installed
    // flags are cleared afterwards, so each frame still gets its own call on its first show.
    InstallFrameHandlers(0);
    for (CFrameInfo* record : m_arrFrames) {
        record->m_bInstalled = 0;
        if (record->m_pFrame != nullptr) {
            record->m_pFrame->PlaceAttached();
        }
    }
    // Passes pointers to the flags of the hint lines, so it must come after the lines are read and
    // while the question lives.
    Globals::loadTMMethod(m_nID, HintLineFlagsOfFrames());
}

// ---- Method records ----

std::filesystem::path CFrameMgr::MethodFilePath() const {
    return Globals::ResPath() / ("tm" + std::to_string(m_nID) + "method.dat");
}

// Changes only memory and copies all that StoreMethod needs, so the storing can happen after the
// question is gone.
std::optional<CFrameMgr::MethodRecord> CFrameMgr::MarkMethod(int frame, int method) {
    if (Globals::s_bDemoRunning.load() != 0) {
        return std::nullopt;
    }
    CFrameInfo* record = FrameRecord(frame);
    if (record == nullptr || method < 1) {
        return std::nullopt;
    }
    MethodRecord r;
    r.id = m_nID;
    r.frame = frame;
    r.method = method;
    r.op_id = plat::timefmt::OperationId(m_tStart);
    auto& lines = record->m_helpInfo.m_arrLines;
    // A number beyond the hint lines has no flags to set, yet its use is still recorded: method 3
    // on a frame with two lines gives a detail row and nothing more.
    if (method > static_cast<int>(lines.size())) {
        return r;
    }
    CHelpLine* line = lines[static_cast<std::size_t>(method - 1)];
    line->m_bDone = 1;
    if (line->m_bStored || m_pTM == nullptr) {
        return r;  // without a catalogue record there is no subject to store it under
    }
    // Set before anything is stored, so that a second use while the storing is still waiting does
    // not count as a first use again.
    line->m_bStored = 1;
    r.first_use = true;
    r.kmid = m_pTM->m_nKMID;
    r.method_file = MethodFilePath();
    return r;
}

// Static and fed only by the copied record, because it may run after the question has been
// destroyed. Every use adds a detail row; the rest is written for a first use only.
void CFrameMgr::StoreMethod(const MethodRecord& r) {
    Globals::ExecuteSQL(
        "insert into tb_op_tm_detail(f_userid,f_sessionid,f_opid,f_id,f_fmindex,f_method) "
        "values(?,?,?,?,?,?)",
        {kUserId, Globals::s_strSessionId, r.op_id, r.id, r.frame, r.method});
    if (!r.first_use) {
        return;
    }
    Globals::ExecuteSQL(
        "insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values (?,?,?,?,?)",
        {kUserId, r.kmid, r.id, r.frame, r.method});
    // Appends, so earlier lines stay. If the file cannot be opened, the line is dropped and the
    // database rows remain.
    std::ofstream file(r.method_file, std::ios::binary | std::ios::app);
    if (file) {
        char buf[128];
        // The fixed text takes 35 characters and four numbers at most 11 each, 79 in all, so the
        // buffer is large enough.
        std::snprintf(buf, sizeof buf, "<kmid:%d><tmid:%d><fmindex:%d><method:%d>\r\n", r.kmid,
                      r.id, r.frame, r.method);
        file << buf;
    }
}

int CFrameMgr::RecordMethod(int frame, int method) {
    std::optional<MethodRecord> record = MarkMethod(frame, method);
    if (!record) {
        return 0;
    }
    StoreMethod(*record);
    return 1;
}

void CFrameMgr::RecordAndMove(int method, const std::function<void()>& move) {
    // Marked before the move, because a move to the last frame scores the question from these
    // flags, and because m_nCurFrame still names the frame where the method was used. During a
    // demonstration there is no record, but the move still takes place.
    std::optional<MethodRecord> record = MarkMethod(m_nCurFrame, method);
    move();  // may end this question: nothing of it is used below
    if (record) {
        plat::ui::Desktop::Get().AfterDisplay([r = std::move(*record)] { StoreMethod(r); });
    }
}

std::filesystem::path CFrameMgr::CourseIniPath() const {
    return Globals::ExePath() / m_strID / "course.ini";
}

void CFrameMgr::WriteCourseIni() {
    // Course files are GBK; a text GBK cannot hold is written as it is.
    auto gbk = [](const std::string& text) {
        try {
            return plat::text::to_gbk(text);
        } catch (const plat::text::TextError&) {
            return text;
        }
    };
    // An existing file is emptied. Binary mode keeps the line ends exactly as they are written
    // below.
    std::ofstream file(CourseIniPath(), std::ios::binary | std::ios::trunc);
    if (!file) {
        return;
    }
    std::string out = "[Course]\r\n";
    out += Key("\r\nFrameCount=%d\r\n", m_nFrameCount);
    for (int n = 1; n <= m_nFrameCount; ++n) {
        const CFrameInfo* record = FrameRecord(n);
        if (record == nullptr) {
            break;
        }
        const CHelpInfo& box = record->m_helpInfo;
        out += Key("\r\nFrame_%d = CFrame\r\n", n);
        out += Key("BackG_%d = ", n) + gbk(record->m_strBkImage) + "\r\n";
        out += Key("Focus_%d = ", n) + gbk(record->m_strFocus) + "\r\n";
        char values[96];
        std::snprintf(values, sizeof values, "TISHI_%d = %d,%d,%d,%d\r\n", n, box.m_nX, box.m_nY,
                      box.m_nWidth, box.m_nHeight);
        out += values;
        out += Key("TISHI_%d_LC = %d\r\n", n, static_cast<int>(box.m_arrLines.size()));
        int k = 0;
        for (const CHelpLine* line : box.m_arrLines) {
            char head[96];
            // Only the numbers pass through the fixed buffer; the hint text is joined on
            // afterwards and may be of any length. A red first line of frame 2 begins
            // "TISHI_2_LINE_1 = (255,0,0),".
            std::snprintf(head, sizeof head, "TISHI_%d_LINE_%d = (%d,%d,%d),", n, ++k,
                          plat::GetRValue(line->m_crColor), plat::GetGValue(line->m_crColor),
                          plat::GetBValue(line->m_crColor));
            out += head + gbk(line->m_strText) + "\r\n";
        }
    }
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

void CFrameMgr::LoadImagesFromDB() {
    const auto& db = Globals::s_pImageConn;
    if (db == nullptr || !db->IsOpen()) {
        Tell(m_pOwner, "图片数据库未打开");
        return;
    }
    // The catalogue record's id is preferred, and the question's own id serves when there is no
    // such record.
    const std::int32_t id = m_pTM != nullptr ? m_pTM->m_nID : m_nID;
    plat::db::Recordset rows = db->Query("SELECT * FROM tb_image where f_id = ?", {id});
    if (!rows.ok()) {
        Tell(m_pOwner, rows.error());
        return;
    }
    if (rows.IsEOF()) {
        Tell(m_pOwner, "数据为空");
        return;
    }
    // A database error while reading a field is caught below and shown; the pictures added before
    // it stay.
    try {
        while (!rows.IsEOF()) {
            auto image =
                CDBImage::Pending(plat::text::ascii_lower(rows.Field("f_filename").AsText()),
                                  rows.Field("f_image").AsBytes());
            if (!image) {
                break;
            }
            AddImage(m_mapImages, m_arrImages, std::move(image));
            if (const plat::db::Result r = rows.MoveNext(); !r) {
                Tell(m_pOwner, r.error());
                break;
            }
        }
    } catch (const plat::db::DbError& e) {
        Tell(m_pOwner, e.what());
    }
}
