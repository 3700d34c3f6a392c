/*
 * Turns tagged text lines into linked records held in Globals. ReadText splits a text and passes
 * the lines to ReadLine, which picks a reader by the "<type:" value; that reader takes its tags
 * through a TagReader, fills one record and looks up the parents by id. Subjects must therefore
 * come before their chapters, chapters before points, and points before questions. Question
 * numbering and the list of last papers carry over from one line to the next, so the order of
 * calls on one loader shapes the result.
 */
#include "app/CatalogueLoader.h"

#include <climits>
#include <memory>
#include <optional>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

namespace {

using std::string_view;

// Gives TagReader, which is no member of CatalogueLoader, the same parsing under its short name.
std::int32_t Number(string_view text) {
    return CatalogueLoader::Number(text);
}

}  // namespace

std::int32_t CatalogueLoader::Number(string_view text) {
    std::size_t i = 0;
    while (i < text.size() && plat::text::kBlanks.find(text[i]) != string_view::npos) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at 2147483648 after each digit, so a long run of digits cannot overflow the 64-bit
        // value. The limit is one above INT_MAX because that magnitude is valid with a minus:
        // "-99999999999" ends as -2147483648, and without the sign the check below makes it
        // 2147483647.
        if (value > static_cast<std::int64_t>(INT_MAX) + 1) {
            value = static_cast<std::int64_t>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// Reads the tags of one line. The first missing required tag sets ok to false; later reads then
// give empty values, so a record keeps exactly the fields read before the gap.
class TagReader {
public:
    explicit TagReader(string_view line) : line_(line) {}

    bool ok = true;

    // Value from after the opening up to the next '>' (empty without one); `skip` characters
    // after the opening are passed over first.
    std::optional<string_view> Find(string_view open, std::size_t from = 0, std::size_t skip = 0) {
        // A missing opening gives nullopt, while an opening without its '>' gives an empty value.
        // Need() fails on the first and accepts the second, which Num() then reads as 0.
        std::size_t p = line_.find(open, from);
        if (p == string_view::npos) {
            return std::nullopt;
        }
        // Just `skip` can carry start past the end, when the line stops right after the opening;
        // the tag still counts as present.
        std::size_t start = p + open.size() + skip;
        if (start > line_.size()) {
            return string_view{};
        }
        std::size_t end = line_.find('>', start);
        return end == string_view::npos ? string_view{} : line_.substr(start, end - start);
    }

    // Value from after the opening up to the first `close` after it (empty without one).
    std::optional<string_view> FindClosedBy(string_view open, string_view close) {
        // For values that may hold '>' themselves: "<opt:a>b/opt>" read with "/opt>" gives "a>b",
        // where Find would stop at "a".
        std::size_t p = line_.find(open);
        if (p == string_view::npos) {
            return std::nullopt;
        }
        std::size_t start = p + open.size();
        std::size_t end = line_.find(close, start);
        return end == string_view::npos ? string_view{} : line_.substr(start, end - start);
    }

    // Value from after the opening up to the last '>' of the line.
    std::optional<string_view> FindToLast(string_view open) {
        // Takes in everything up to the line's last '>', so "<tmdesc:x<b>y>" gives "x<b>y". A tag
        // written after this one would become part of its value.
        std::size_t p = line_.find(open);
        if (p == string_view::npos) {
            return std::nullopt;
        }
        std::size_t start = p + open.size();
        std::size_t end = line_.rfind('>');
        return end == string_view::npos || end < start ? string_view{}
                                                       : line_.substr(start, end - start);
    }

    // A required tag: missing, it ends the line.
    string_view Need(std::optional<string_view> value) {
        if (!ok) {
            return {};
        }
        if (!value) {
            ok = false;
            return {};
        }
        return *value;
    }

    std::int32_t Num(string_view open) { return Number(Need(Find(open))); }
    std::string Text(string_view open) { return std::string(Need(Find(open))); }

private:
    // Not owned. The values handed out are views into this text, so it must outlive them; fields
    // that are kept are copied into strings.
    string_view line_;
};

// For optional tags: a missing one reads like an empty one and leaves TagReader::ok alone.
std::string TrimmedOrEmpty(std::optional<string_view> value) {
    return value ? plat::text::trim(*value) : std::string();
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty: an empty pattern matches at every place and the loop
// would not end.
void ReplaceAll(std::string& text, string_view from, const std::string& to) {
    for (std::size_t p = text.find(from); p != std::string::npos;
         p = text.find(from, p + to.size())) {
        text.replace(p, from.size(), to);
    }
}

// `count` is the number of papers already there: 0 with "(模拟)" gives "试卷一(模拟)".
std::string PaperName(const char* kind_text, std::size_t count) {
    return "试卷" + CatalogueLoader::PaperNumeral(count) + kind_text;
}

// With duplicate ids the first subject wins. The pointer stays good when the list grows, since the
// list holds owning pointers and not the subjects themselves.
CKM* FindSubject(std::int32_t id) {
    for (auto& km : Globals::s_arrKM) {
        if (km->m_nID == id) {
            return km.get();
        }
    }
    return nullptr;
}

}  // namespace

std::int32_t CatalogueLoader::RealTaskPoints(std::int32_t code) {
    static constexpr std::int32_t kWordPoints[] = {15, 12, 8, 5};
    static constexpr std::int32_t kInternetPoints[] = {5, 3, 5, 6, 5, 2, 4, 3, 7,
                                                       5, 5, 3, 6, 6, 8, 6, 6, 8};
    if (code >= 1001 && code <= 1007) {
        return 15;
    }
    if (code >= 2001 && code <= 2020) {
        // The points repeat in a cycle of four: code 2006 gives (2006 - 2001) % 4 = 1, so 12.
        return kWordPoints[(code - 2001) % 4];
    }
    if (code >= 3001 && code <= 3005) {
        return 15;
    }
    if (code == 4001) {
        return 7;
    }
    if (code >= 4002 && code <= 4019) {
        // One entry for each code: 4002 takes index 0 (5 points) and 4019 index 17 (8 points).
        // Widening the range needs a longer table.
        return kInternetPoints[code - 4002];
    }
    if (code >= 5001 && code <= 5006) {
        return 5;
    }
    if (code >= 6001 && code <= 6006) {
        return 6;
    }
    return 0;
}

std::string CatalogueLoader::PaperNumeral(std::size_t count) {
    static const char* const kNumerals[] = {"一",   "二",   "三",   "四",   "五",   "六",   "七",
                                            "八",   "九",   "十",   "十一", "十二", "十三", "十四",
                                            "十五", "十六", "十七", "十八", "十九", "二十"};
    constexpr std::size_t kCount = sizeof kNumerals / sizeof kNumerals[0];
    // `count` serves as a zero-based index: 0 gives "一", 19 gives "二十", and 20 is past the table
    // and gives "21".
    return count < kCount ? kNumerals[count] : std::to_string(count + 1);
}

// Nothing is reset first: a second text adds to the records of the first, and the question count
// goes on.
void CatalogueLoader::ReadText(string_view text) {
    for (const std::string& line : plat::SplitLines(text)) {
        ReadLine(line);
    }
}

void CatalogueLoader::ReadLine(string_view line) {
    TagReader reader(line);
    auto kind_value = reader.Find("<type:");
    if (!kind_value) {
        return;
    }
    std::string kind = plat::text::ascii_lower(*kind_value);
    // Emptied before the reader runs, so that just a slot line leaves papers here. A line without
    // a kind has returned above and keeps the previous list; an unknown kind empties it.
    m_lastPapers.clear();
    if (kind == "km") {
        ReadSubject(line);
    } else if (kind == "zj") {
        ReadChapter(line);
    } else if (kind == "zsd") {
        ReadPoint(line);
    } else if (kind == "tm") {
        ReadQuestion(line, false);
    } else if (kind == "wzt") {
        ReadQuestion(line, true);
    } else if (kind == "video") {
        ReadVideo(line);
    } else if (kind == "testzt") {
        ReadRealTaskPaper(line);
    } else if (kind == "test") {
        ReadSlot(line, false);
    } else if (kind == "test_v") {
        ReadSlot(line, true);
    }
}

// No tag is required here: a missing id or version becomes 0, a missing name stays empty, and the
// subject is added anyway.
void CatalogueLoader::ReadSubject(string_view line) {
    TagReader r(line);
    auto km = std::make_unique<CKM>();
    // The subject's id counts only after its kind tag.
    km->m_nID = Number(TrimmedOrEmpty(r.Find("<id:", line.find("<type:"))));
    km->m_strName = TrimmedOrEmpty(r.Find("<name:"));
    km->m_nVersion = Number(TrimmedOrEmpty(r.Find("<version:")));
    // Taken before the move, which leaves km empty.
    CKM* added = km.get();
    Globals::s_arrKM.push_back(std::move(km));
    if (!Globals::s_pCurKM) {
        Globals::s_pCurKM = added;
    }
    added->ExtractSharedPacks();
}

void CatalogueLoader::ReadChapter(string_view line) {
    TagReader r(line);
    auto zj = std::make_unique<CZhangjie>();
    zj->m_nKMID = r.Num("<kmid:");
    zj->m_nID = r.Num("<zjid:");
    if (!r.ok) {
        return;
    }
    zj->m_strName = TrimmedOrEmpty(r.Find("<name:"));
    // Without such a subject the chapter is freed on return. Otherwise the subject owns it, and
    // m_pKM is a plain pointer back.
    if (CKM* km = FindSubject(zj->m_nKMID)) {
        zj->m_pKM = km;
        km->m_arrZhangjie.push_back(std::move(zj));
    }
}

void CatalogueLoader::ReadPoint(string_view line) {
    TagReader r(line);
    auto zsd = std::make_unique<CZSD>();
    zsd->m_nKMID = r.Num("<kmid:");
    zsd->m_nZJID = r.Num("<zjid:");
    zsd->m_nID = r.Num("<id:");
    zsd->m_nRequire = r.Num("<require:");
    if (!r.ok) {
        return;
    }
    zsd->m_strDesc = TrimmedOrEmpty(r.Find("<desc:"));
    // Goes on to further subjects of the same id when one lacks the chapter; a point that finds no
    // chapter is freed.
    for (auto& km : Globals::s_arrKM) {
        if (km->m_nID != zsd->m_nKMID) {
            continue;
        }
        for (auto& zj : km->m_arrZhangjie) {
            if (zj->m_nID == zsd->m_nZJID) {
                zsd->m_pZhangjie = zj.get();
                zj->m_arrZSD.push_back(std::move(zsd));
                // Leaving here is necessary: zsd is empty after the move, and the loop conditions
                // read through it.
                return;
            }
        }
    }
}

// Reads one question, numbers it, stores it in s_arrTM, then links it to its subject and knowledge
// point. Objective questions have a required type, options, answer key and scores; the others have
// a description that runs to the end of the line.
void CatalogueLoader::ReadQuestion(string_view line, bool objective) {
    TagReader r(line);
    auto tm = std::make_unique<CTM>();
    tm->m_nSeq = ++m_nQuestionCount;  // dropped lines count too
    tm->m_nID = r.Num("<tmid:");
    if (!objective) {
        // Optional for this kind, so it bypasses Need(): without the tag the type keeps the
        // record's initial value and the line is still taken.
        if (auto leix = r.Find("<leix:"); leix && r.ok) {
            tm->m_nType = Number(*leix);
        }
    }
    tm->m_nKMID = r.Num("<kmid:");
    tm->m_nZJID = r.Num("<zjid:");
    tm->m_nZSDID = r.Num("<zsdid:");
    tm->m_nDiff = r.Num("<diff:");
    std::int32_t enabled = r.Num("<disabled:");
    tm->m_nJifen = r.Num("<jifen:");
    tm->m_strZSDDesc = r.Text("<zsddesc:");
    if (objective) {
        // The description, options and answers end at their own closing marks because they may
        // contain '>'.
        tm->m_strDesc = std::string(r.Need(r.FindClosedBy("<tmdesc:", "/tmdesc>")));
        tm->m_nType = r.Num("<leix:");
        tm->m_strOptions = std::string(r.Need(r.FindClosedBy("<opt:", "/opt>")));
        tm->m_strAnswerKey = std::string(r.Need(r.FindClosedBy("<ans:", "/ans>")));
        tm->m_nFullScore = r.Num("<fscore:");
        tm->m_nPartScore = r.Num("<pscore:");
    } else {
        tm->m_strDesc = std::string(r.Need(r.FindToLast("<tmdesc:")));
    }
    // "<disabled:" holds the question's enabled state: 0 leaves it out.
    if (!r.ok || enabled == 0) {
        return;
    }
    if (!objective && tm->m_nType == TMTYPE_REALTASK) {
        // With the root "/r" and question 4002, "$home/$tmid" becomes "/r/4002". "$tmid" goes
        // second, so it is replaced inside the inserted root too.
        ReplaceAll(tm->m_strDesc, "$home", m_strExamRoot);
        ReplaceAll(tm->m_strDesc, "$tmid", std::to_string(tm->m_nID));
    }
    // The number counts within a run of lines of one chapter, and both question kinds share the
    // counter: a "tm" then a "wzt" line opening chapter 3 give "3-1" and "3.2". Lines dropped
    // above do not advance it, unlike m_nSeq.
    if (tm->m_nZJID != m_nLastZJID) {
        m_nLastZJID = tm->m_nZJID;
        m_nNumberInZJ = 1;
    }
    tm->m_strNumber =
        std::to_string(tm->m_nZJID) + (objective ? "." : "-") + std::to_string(m_nNumberInZJ);
    ++m_nNumberInZJ;

    CTM* added = tm.get();
    // Stored before the links are looked up, so a question without a matching subject or point
    // stays in the list with those links unset. s_arrTM owns it; the point's list below gets a
    // plain pointer.
    Globals::s_arrTM.push_back(std::move(tm));
    for (auto& km : Globals::s_arrKM) {
        if (km->m_nID != added->m_nKMID) {
            continue;
        }
        added->m_pKM = km.get();
        for (auto& zj : km->m_arrZhangjie) {
            if (zj->m_nID != added->m_nZJID) {
                continue;
            }
            for (auto& zsd : zj->m_arrZSD) {
                if (zsd->m_nID == added->m_nZSDID) {
                    added->m_pZSD = zsd.get();
                    zsd->m_arrTM.push_back(added);
                    return;
                }
            }
        }
    }
}

void CatalogueLoader::ReadVideo(string_view line) {
    // A video belongs to the current subject whatever its "<kmid:" says; before the first
    // subject line there is none, and the line is dropped.
    if (!Globals::s_pCurKM) {
        return;
    }
    auto& videos = Globals::s_pCurKM->m_arrVideo;
    // Added before its tags are read, and kept after a gap: without "<length:" the file name
    // stays, while length and m_nJifen are 0 and the description is empty.
    videos.push_back(std::make_unique<CVideo>());
    CVideo* video = videos.back().get();
    TagReader r(line);
    video->m_nKMID = r.Num("<kmid:");
    video->m_nZJID = r.Num("<zjid:");
    video->m_strFileName = r.Text("<filename:");
    video->m_nLength = r.Num("<length:");
    video->m_nJifen = r.Num("<jifen:");
    video->m_strDesc = r.Text("<desc:");
}

void CatalogueLoader::ReadRealTaskPaper(string_view line) {
    TagReader r(line);
    auto test = std::make_shared<CTest>();
    test->m_nKind = TESTKIND_REALTASK;
    test->m_nKMID = r.Num("<kmid:");
    test->m_nTestID = r.Num("<testid:");
    test->m_strTaskFile = std::string(r.Need(r.Find("<file", 0, 1)));
    if (!r.ok) {
        return;
    }
    for (auto& km : Globals::s_arrKM) {
        if (km->m_nID == test->m_nKMID) {
            // The name is made before the paper is added, because it counts the papers already
            // there. Subjects that share the id share this one paper, so the slots added below
            // show up in each of them.
            test->m_szName = PaperName("(全真)", km->m_arrTest.size());
            km->m_arrTest.push_back(test);
        }
    }
    auto tms = r.Find("<tms:");
    if (!tms) {
        return;
    }
    std::vector<string_view> items;
    for (std::size_t start = 0;;) {
        std::size_t comma = tms->find(',', start);
        // Each pass adds an item, even for an empty list, so items.back() below is valid.
        // "1001,,4001," gives "1001", "", "4001" and a last "", which is dropped; the inner empty
        // one becomes a slot with id 0 and 0 points.
        items.push_back(
            tms->substr(start, comma == string_view::npos ? string_view::npos : comma - start));
        if (comma == string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (items.back().empty()) {
        items.pop_back();  // after a final comma, or an empty list
    }
    std::int32_t index = 0;
    for (string_view item : items) {
        auto slot = std::make_shared<CTestTM>();
        slot->m_nTMID = Number(plat::text::trim(item));
        slot->m_nIndex = ++index;
        // Here the slot's question id is also its grader code: 1001 and 4001 add 15 + 7 = 22 to
        // the paper's total.
        slot->m_nPoints = RealTaskPoints(slot->m_nTMID);
        test->m_nTotalPoints += slot->m_nPoints;
        test->m_arrTestTM.push_back(std::move(slot));
    }
}

// Adds one question slot to the paper of its test id, and makes that paper when the first slot for
// it arrives. `refined` matters just then, for the new paper's kind and name.
void CatalogueLoader::ReadSlot(string_view line, bool refined) {
    TagReader r(line);
    auto slot = std::make_shared<CTestTM>();
    slot->m_nKMID = r.Num("<kmid:");
    slot->m_nTestID = r.Num("<testid:");
    slot->m_nIndex = Number(r.Need(r.Find("<tmindex", 0, 1)));
    slot->m_nTMID = r.Num("<tmid:");
    if (!r.ok) {
        return;
    }
    // The latest question of that id.
    for (auto it = Globals::s_arrTM.rbegin(); it != Globals::s_arrTM.rend(); ++it) {
        if ((*it)->m_nID == slot->m_nTMID) {
            slot->m_pTM = it->get();
            break;
        }
    }
    bool placed = false;
    for (auto& km : Globals::s_arrKM) {
        if (km->m_nID != slot->m_nKMID) {
            continue;
        }
        for (auto& test : km->m_arrTest) {
            if (test->m_nTestID == slot->m_nTestID) {
                // The slot is shared, not copied, when several papers of the subject carry this
                // test id.
                test->m_arrTestTM.push_back(slot);
                m_lastPapers.push_back(test.get());
                placed = true;
            }
        }
        if (!placed) {
            auto test = std::make_shared<CTest>();
            test->m_nKind = refined ? TESTKIND_REFINED : TESTKIND_SIMULATED;
            test->m_szName = PaperName(refined ? "(精炼)" : "(模拟)", km->m_arrTest.size());
            test->m_nTestID = slot->m_nTestID;
            test->m_nKMID = slot->m_nKMID;
            test->m_arrTestTM.push_back(slot);
            // Taken before the move. The paper itself does not move, so the pointer holds as long
            // as the subject keeps the paper.
            m_lastPapers.push_back(test.get());
            km->m_arrTest.push_back(std::move(test));
            placed = true;
        }
    }
}
