// The learner's record files in the resource folder, and the choice between them and the
// tables of the database.

#include <cstdio>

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

std::string QuestionLine(std::int32_t tmid, std::int32_t status) {
    return Format("<tmid:%d><status:%d>", tmid, status);
}

}  // namespace

// ---- Question status ----

void Globals::loadTMStatus() {
    if (s_pConnection) {
        records::tables::LoadTMStatus();
        return;
    }
    auto lines = ReadRecordFile(kTMStatusFile);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        RecordLine line(text);
        auto tmid = line.Number("<tmid:");
        auto status = line.Number("<status:");
        if (!tmid || !status) {
            continue;
        }
        if (CTM* tm = records::FindQuestion(*tmid)) {
            tm->m_bMastered = *status;
            tm->m_bStatusStored = 1;
        }
    }
}

void Globals::saveTMStatus() {
    if (!records::CatalogueLoaded()) {
        return;
    }
    if (s_pConnection) {
        records::tables::SaveTMStatus();
        return;
    }
    std::vector<std::string> lines;
    for (const auto& tm : s_arrTM) {
        lines.push_back(QuestionLine(tm->m_nID, tm->m_bMastered));
    }
    WriteRecordFile(kTMStatusFile, lines);
}

// ---- Paper results ----

void Globals::loadTestStatus() {
    if (s_pConnection) {
        records::tables::LoadTestStatus();
        return;
    }
    auto lines = ReadRecordFile(kTestStatusFile);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        RecordLine line(text);
        auto id = line.Number("<id:");
        if (!id) {
            continue;
        }
        CTest* test = records::FindPaper(*id);
        if (!test) {
            continue;
        }
        // Each field only when the one before it was there.
        auto last_change = line.Number("<lastchange:");
        if (!last_change) {
            continue;
        }
        test->m_tLastChange = *last_change;
        auto time_used = line.Number("<timeused:");
        if (!time_used) {
            continue;
        }
        test->m_nTimeUsed = *time_used;
        if (auto score = line.Number("<score:")) {
            test->m_nScore = *score;
        }
    }
}

void Globals::saveTestStatus() {
    if (s_pConnection || !records::CatalogueLoaded()) {
        return;  // with the database, the hand-in stores each result itself
    }
    std::vector<std::string> lines;
    for (const auto& km : s_arrKM) {
        for (const auto& test : km->m_arrTest) {
            lines.push_back(Format("<id:%d><lastchange:%s><timeused:%d><score:%d>", test->m_nTestID,
                                   std::to_string(Low32(test->m_tLastChange)).c_str(),
                                   test->m_nTimeUsed, test->m_nScore));
        }
    }
    WriteRecordFile(kTestStatusFile, lines);
}

// ---- Video progress ----

void Globals::loadVideoStatus() {
    if (s_pConnection) {
        records::tables::LoadVideoStatus();
        return;
    }
    auto lines = ReadRecordFile(kVideoStatusFile);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        RecordLine line(text);
        auto file_name = line.Text("<filename:");
        if (!file_name) {
            continue;
        }
        CVideo* video = records::FindVideo(plat::text::trim(*file_name));
        if (!video) {
            continue;
        }
        auto start = line.Number("<startpos:");
        if (!start) {
            continue;
        }
        video->m_nStartPos = *start;
        auto end = line.Number("<endpos:");
        if (!end) {
            continue;
        }
        video->m_nEndPos = *end;
        if (auto status = line.Number("<status:")) {
            video->m_nStatus = *status;
        }
    }
}

void Globals::saveVideoStatus() {
    if (!records::CatalogueLoaded()) {
        return;
    }
    if (s_pConnection) {
        records::tables::SaveVideoStatus();
        return;
    }
    std::vector<std::string> lines;
    for (const auto& km : s_arrKM) {
        for (const auto& video : km->m_arrVideo) {
            lines.push_back("<filename:" + video->m_strFileName + ">" +
                            Format("<startpos:%d><endpos:%d><status:%d>", video->m_nStartPos,
                                   video->m_nEndPos, video->m_nStatus));
        }
    }
    WriteRecordFile(kVideoStatusFile, lines);
}

// ---- Favourites and the error book: files in both stores ----

void Globals::loadFavorite() {
    auto lines = ReadRecordFile(kFavoriteFile);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        RecordLine line(text);
        std::int32_t reviewed = 0;
        std::int32_t tmid = 0;
        if (!line.Has("<tmid:")) {
            tmid = plat::AtoI(text);  // a bare question id
        } else {
            auto status = line.Number("<status:");
            if (!status) {
                continue;
            }
            tmid = *line.Number("<tmid:");
            reviewed = *status;
        }
        if (CTM* tm = records::FindQuestion(tmid)) {
            tm->m_bFavorite = 1;
            tm->m_bFavReviewed = reviewed;
        }
    }
}

void Globals::saveFavorite() {
    if (!records::CatalogueLoaded()) {
        return;
    }
    std::vector<std::string> lines;
    for (const auto& tm : s_arrTM) {
        if (tm->m_bFavorite) {
            lines.push_back(QuestionLine(tm->m_nID, tm->m_bFavReviewed));
        }
    }
    WriteRecordFile(kFavoriteFile, lines);
}

void Globals::loadError() {
    auto lines = ReadRecordFile(kErrorFile);
    if (!lines) {
        return;
    }
    for (const std::string& text : *lines) {
        RecordLine line(text);
        auto tmid = line.Number("<tmid:");
        auto status = line.Number("<status:");
        if (!tmid || !status) {
            continue;  // no bare-id form here
        }
        if (CTM* tm = records::FindQuestion(*tmid)) {
            tm->m_bInErrorBook = 1;
            tm->m_bErrorReviewed = *status;
        }
    }
}

void Globals::saveError() {
    if (!records::CatalogueLoaded()) {
        return;
    }
    std::vector<std::string> lines;
    for (const auto& tm : s_arrTM) {
        if (tm->m_bInErrorBook) {
            lines.push_back(QuestionLine(tm->m_nID, tm->m_bErrorReviewed));
        }
    }
    WriteRecordFile(kErrorFile, lines);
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
    for (std::size_t f = 0; f < lines.size(); ++f) {
        for (std::size_t k = 0; k < lines[f].size(); ++k) {
            const HintLineFlags& line = lines[f][k];
            if (*line.done && !*line.stored) {
                *line.stored = 1;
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
    plat::ReplaceFile(file, text + added);
}
