// The learner's record files in the resource folder, and the choice between them and the
// tables of the database.

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "app/HintLineFlags.h"
#include "app/RecordLine.h"
#include "app/RecordLookup.h"
#include "app/RecordTables.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace {

const char* const kTMStatusFile = ".tm.st";
const char* const kTestStatusFile = ".test.st";
const char* const kVideoStatusFile = ".video.st";
const char* const kFavoriteFile = ".favorite.dat";
const char* const kErrorFile = ".error.dat";
const char* const kMethodFile = ".method.st";

// Times are stored as the low 32 bits of the 64-bit time, read back widened with their sign.
std::int32_t Low32(std::int64_t t) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(t));
}

std::string Format(const char* format, auto... values) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, values...);
    return buf;
}

// Loads one kind of record: from its table when the database is open and the kind has one,
// else line by line from its file in the resource folder (nothing when the file cannot be read).
// on_line gets each line read and its text.
template <typename OnLine>
void LoadRecords(void (*from_table)(), const char* file, OnLine on_line) {
    if (from_table && Globals::s_pConnection) {
        from_table();
        return;
    }
    auto lines = ReadRecordFile(file);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        on_line(RecordLine(text), text);
    }
}

// What a saver does with a line its file held.
enum class OldLine {
    Replaced,  // a record of the loaded catalogue: the saver writes it anew
    Kept,      // a record of the file's kind the catalogue lacks: kept as it stands
    Dropped,   // no record of the file's kind (garbage, a damaged line): not written again
};

// Saves one kind of record while the catalogue is loaded: to its table when the database is open
// and the kind has one, else by replacing its file with the lines add_lines appends. Records of
// the file's kind that name nothing of the loaded catalogue (`sort` says which lines are) stay
// as they are, after the new ones: a catalogue that lacks some questions, papers or videos (an
// older or a damaged one) never costs the learner their records. Lines that are no record of the
// kind are dropped. A file that cannot be written is said to the learner, naming `what` was not
// saved; the file keeps what it held.
template <typename AddLines, typename Sort>
void SaveRecords(void (*to_table)(), const char* file, const char* what, AddLines add_lines,
                 Sort sort) {
    if (!records::CatalogueLoaded()) {
        return;
    }
    if (to_table && Globals::s_pConnection) {
        to_table();
        return;
    }
    std::vector<std::string> lines;
    add_lines(lines);
    std::vector<std::string> kept;
    for (std::string& bytes : ReadRecordFileBytes(file)) {
        // Most lines are ASCII, which reads the same in GBK (and a conversion costs far more).
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        std::string text;
        try {
            text = ascii ? bytes : plat::text::from_gbk(bytes);
        } catch (const plat::text::TextError&) {
            continue;  // bytes that are no GBK text are no record
        }
        if (sort(RecordLine(text), text) == OldLine::Kept) {
            kept.push_back(std::move(bytes));
        }
    }
    if (std::error_code error = WriteRecordFile(file, lines, kept)) {
        Globals::RecordNotSaved(
            what, Globals::IsDiskFull(error),
            Globals::WriteFailureText(what, std::string("resource\\") + file, error));
    }
}

// Sorts the old lines of a question file: "<tmid:%d><status:%d>" records, and where `bare_ids`
// takes them a line holding a question id alone.
auto QuestionLineSort(bool bare_ids) {
    std::unordered_set<std::int32_t> ids;
    for (const auto& tm : Globals::s_arrTM) {
        ids.insert(tm->m_nID);
    }
    return [bare_ids, ids = std::move(ids)](const RecordLine& line, const std::string& text) {
        std::int32_t id = 0;
        if (IsTaggedRecord(text) && line.Has("<tmid:") && line.Has("<status:")) {
            id = *line.Number("<tmid:");
        } else if (const std::string_view bare = plat::text::trim_line(text);
                   bare_ids && !bare.empty() && bare.size() <= 10 &&
                   std::all_of(bare.begin(), bare.end(),
                               [](char c) { return c >= '0' && c <= '9'; })) {
            id = plat::AtoI(bare);
        } else {
            return OldLine::Dropped;
        }
        return ids.count(id) != 0 ? OldLine::Replaced : OldLine::Kept;
    };
}

// The ids of every paper, and the file names of every video, of every subject.
std::unordered_set<std::int32_t> HeldPaperIds() {
    std::unordered_set<std::int32_t> ids;
    for (const auto& km : Globals::s_arrKM) {
        for (const auto& test : km->m_arrTest) {
            ids.insert(test->m_nTestID);
        }
    }
    return ids;
}

std::unordered_set<std::string> HeldVideoNames() {
    std::unordered_set<std::string> names;
    for (const auto& km : Globals::s_arrKM) {
        for (const auto& video : km->m_arrVideo) {
            names.insert(video->m_strFileName);
        }
    }
    return names;
}

// With the database, the hand-in stores each paper result itself.
void ResultsStoredByHandIn() {}

// The question files hold "<tmid:%d><status:%d>" lines, both fields needed. Where bare ids are
// taken, a line without "<tmid:" is a question id alone, with status 0.
enum class BareIds { Refused, Taken };

// A line reader of a question file: on_question gets each question of the catalogue that a line
// names, with its status.
template <typename OnQuestion>
auto QuestionLines(BareIds bare_ids, OnQuestion on_question) {
    return [bare_ids, on_question](const RecordLine& line, const std::string& text) {
        std::int32_t tmid = 0;
        std::int32_t status = 0;
        if (bare_ids == BareIds::Taken && !line.Has("<tmid:")) {
            tmid = plat::AtoI(text);
        } else {
            auto id = line.Number("<tmid:");
            auto stored = line.Number("<status:");
            if (!id || !stored) {
                return;
            }
            tmid = *id;
            status = *stored;
        }
        if (CTM* tm = records::FindQuestion(tmid)) {
            on_question(*tm, status);
        }
    };
}

// Appends a question line for each question of the catalogue whose `listed` flag is set (every
// question without one), its status taken from `status`.
auto QuestionLinesOf(std::int32_t CTM::*listed, std::int32_t CTM::*status) {
    return [listed, status](std::vector<std::string>& lines) {
        for (const auto& tm : Globals::s_arrTM) {
            if (!listed || tm.get()->*listed) {
                lines.push_back(Format("<tmid:%d><status:%d>", tm->m_nID, tm.get()->*status));
            }
        }
    };
}

// Sets `field` from the number of the line's field `opening`; false when the line lacks it. The
// progress lines chain these with &&: each field only when the one before it was there.
template <typename Field>
bool SetNumber(const RecordLine& line, std::string_view opening, Field& field) {
    auto value = line.Number(opening);
    if (value) {
        field = *value;
    }
    return value.has_value();
}

}  // namespace

// ---- Question status ----

void Globals::loadTMStatus() {
    LoadRecords(records::tables::LoadTMStatus, kTMStatusFile,
                QuestionLines(BareIds::Refused, [](CTM& tm, std::int32_t status) {
                    tm.m_bMastered = status;
                    tm.m_bStatusStored = 1;
                }));
}

void Globals::saveTMStatus() {
    SaveRecords(records::tables::SaveTMStatus, kTMStatusFile, "题目完成情况",
                QuestionLinesOf(nullptr, &CTM::m_bMastered), QuestionLineSort(false));
}

// ---- Paper results ----

void Globals::loadTestStatus() {
    LoadRecords(records::tables::LoadTestStatus, kTestStatusFile,
                [](const RecordLine& line, const std::string&) {
                    auto id = line.Number("<id:");
                    CTest* test = id ? records::FindPaper(*id) : nullptr;
                    if (test) {
                        SetNumber(line, "<lastchange:", test->m_tLastChange) &&
                            SetNumber(line, "<timeused:", test->m_nTimeUsed) &&
                            SetNumber(line, "<score:", test->m_nScore);
                    }
                });
}

void Globals::saveTestStatus() {
    SaveRecords(
        ResultsStoredByHandIn, kTestStatusFile, "试卷成绩",
        [](std::vector<std::string>& lines) {
            for (const auto& km : s_arrKM) {
                for (const auto& test : km->m_arrTest) {
                    lines.push_back(Format("<id:%d><lastchange:%s><timeused:%d><score:%d>",
                                           test->m_nTestID,
                                           std::to_string(Low32(test->m_tLastChange)).c_str(),
                                           test->m_nTimeUsed, test->m_nScore));
                }
            }
        },
        [ids = HeldPaperIds()](const RecordLine& line, const std::string& text) {
            auto id = line.Number("<id:");
            if (!id || !IsTaggedRecord(text)) {
                return OldLine::Dropped;
            }
            return ids.count(*id) != 0 ? OldLine::Replaced : OldLine::Kept;
        });
}

// ---- Video progress ----

void Globals::loadVideoStatus() {
    LoadRecords(records::tables::LoadVideoStatus, kVideoStatusFile,
                [](const RecordLine& line, const std::string&) {
                    auto file_name = line.Text("<filename:");
                    CVideo* video =
                        file_name ? records::FindVideo(plat::text::trim(*file_name)) : nullptr;
                    if (video) {
                        // Listening time follows the status in lines written since it is kept.
                        SetNumber(line, "<startpos:", video->m_nStartPos) &&
                            SetNumber(line, "<endpos:", video->m_nEndPos) &&
                            SetNumber(line, "<status:", video->m_nStatus) &&
                            SetNumber(line, "<timeused:", video->m_nTimeUsed);
                    }
                });
}

void Globals::saveVideoStatus() {
    SaveRecords(
        records::tables::SaveVideoStatus, kVideoStatusFile, "视频学习进度",
        [](std::vector<std::string>& lines) {
            for (const auto& km : s_arrKM) {
                for (const auto& video : km->m_arrVideo) {
                    lines.push_back("<filename:" + video->m_strFileName + ">" +
                                    Format("<startpos:%d><endpos:%d><status:%d><timeused:%d>",
                                           video->m_nStartPos, video->m_nEndPos, video->m_nStatus,
                                           video->m_nTimeUsed));
                }
            }
        },
        [names = HeldVideoNames()](const RecordLine& line, const std::string& text) {
            auto name = line.Text("<filename:");
            if (!name || plat::text::trim(*name).empty() || !IsTaggedRecord(text, {"<filename:"})) {
                return OldLine::Dropped;
            }
            return names.count(plat::text::trim(*name)) != 0 ? OldLine::Replaced : OldLine::Kept;
        });
}

// ---- Favourites and the error book: files in both stores ----

void Globals::loadFavorite() {
    LoadRecords(nullptr, kFavoriteFile,
                QuestionLines(BareIds::Taken, [](CTM& tm, std::int32_t reviewed) {
                    tm.m_bFavorite = 1;
                    tm.m_bFavReviewed = reviewed;
                }));
}

void Globals::saveFavorite() {
    SaveRecords(nullptr, kFavoriteFile, "收藏夹",
                QuestionLinesOf(&CTM::m_bFavorite, &CTM::m_bFavReviewed), QuestionLineSort(true));
}

void Globals::loadError() {
    LoadRecords(nullptr, kErrorFile,
                QuestionLines(BareIds::Refused, [](CTM& tm, std::int32_t reviewed) {
                    tm.m_bInErrorBook = 1;
                    tm.m_bErrorReviewed = reviewed;
                }));
}

void Globals::saveError() {
    SaveRecords(nullptr, kErrorFile, "错题本",
                QuestionLinesOf(&CTM::m_bInErrorBook, &CTM::m_bErrorReviewed),
                QuestionLineSort(false));
}

// ---- Methods used ----

void Globals::loadTMMethod(int tmid, const std::vector<std::vector<HintLineFlags>>& lines) {
    if (s_pConnection) {
        records::tables::LoadTMMethod(tmid, lines);
    }
}

void Globals::saveTMMethod(int tmid, const std::vector<std::vector<HintLineFlags>>& lines) {
    if (s_pConnection) {
        records::tables::SaveTMMethod(tmid, lines);
        return;
    }
    std::string added;
    std::vector<std::int32_t*> marked;
    for (std::size_t f = 0; f < lines.size(); ++f) {
        for (std::size_t k = 0; k < lines[f].size(); ++k) {
            const HintLineFlags& line = lines[f][k];
            if (*line.done && !*line.stored) {
                *line.stored = 1;
                marked.push_back(line.stored);
                added += Format("%04d%02d%02d\r\n", tmid, static_cast<int>(f + 1),
                                static_cast<int>(k + 1));
            }
        }
    }
    if (added.empty()) {
        return;
    }
    // Appended, but through a whole new file, so that a crash never leaves half a line.
    std::filesystem::path file = ResPath() / kMethodFile;
    std::string text = plat::ReadFile(file).value_or("");
    if (std::error_code error = plat::ReplaceFileOrError(file, text + added)) {
        for (std::int32_t* stored : marked) {
            *stored = 0;  // not stored: the next save tries them again
        }
        RecordNotSaved(
            "操作方法记录", IsDiskFull(error),
            WriteFailureText("操作方法记录", std::string("resource\\") + kMethodFile, error));
    }
}
