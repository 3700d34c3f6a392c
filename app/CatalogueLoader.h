#pragma once
// Builds the catalogue records from the catalogue's tagged lines (kinds km, zj, zsd, tm, wzt,
// video, testzt, test, test_v) into Globals::s_arrKM, Globals::s_arrTM and the records' own
// lists. Each line can link only to records that earlier lines made.
//
// A line is "<type:KIND>" with its tags "<name:value>". Tags are found by their exact opening
// at its first place in the line; a line missing a required tag is dropped without a message.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CTest;

class CatalogueLoader {
public:
    // `exam_root` replaces "$home" in the requirement texts of real-task questions.
    explicit CatalogueLoader(std::string exam_root) : m_strExamRoot(std::move(exam_root)) {}

    // One line of the catalogue, UTF-8, with or without its line end.
    void ReadLine(std::string_view line);
    // A whole catalogue, UTF-8, LF or CR LF lines.
    void ReadText(std::string_view text);

    // A C decimal integer: blanks skipped, an optional sign, digits up to the first other
    // character; no digits give 0. Values beyond 32 bits are held at the nearest limit.
    static std::int32_t Number(std::string_view text);
    // Points of a real-task slot by its grader code; 0 for unknown codes.
    static std::int32_t RealTaskPoints(std::int32_t code);
    // The numeral of a paper made when its subject already holds `count` papers: "一" .. "二十",
    // then decimal numbers from 21.
    static std::string PaperNumeral(std::size_t count);

    // The papers the last line of a record joined, when it was a slot line: where reading stops
    // after it, the rest of their slots may be missing. Empty after a line of another kind.
    const std::vector<CTest*>& PapersOfLastLine() const { return m_lastPapers; }

private:
    void ReadSubject(std::string_view line);
    void ReadChapter(std::string_view line);
    void ReadPoint(std::string_view line);
    void ReadQuestion(std::string_view line, bool objective);
    void ReadVideo(std::string_view line);
    void ReadRealTaskPaper(std::string_view line);
    void ReadSlot(std::string_view line, bool refined);

    std::string m_strExamRoot;
    std::int32_t m_nQuestionCount = 0;
    std::int32_t m_nLastZJID = 1;
    std::int32_t m_nNumberInZJ = 1;
    std::vector<CTest*> m_lastPapers;
};
