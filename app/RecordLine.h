#pragma once
// One line of a learner's record file: tagged fields "<name:value>".
//
// A field is found by its opening text ("<status:") searched from the start of the line, so the
// order of the fields does not matter and the first of two equal tags counts. Its value runs to
// the next '>'; without one the value is empty. Numbers read like atoi.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class RecordLine {
public:
    // `line` is UTF-8 (converted from the file's GBK): an ASCII tag can then never match inside
    // a double-byte character.
    explicit RecordLine(std::string_view line) : m_line(line) {}

    bool Has(std::string_view opening) const { return m_line.find(opening) != m_line.npos; }
    // The value of the field, or nothing when the opening text is missing.
    std::optional<std::string> Text(std::string_view opening) const;
    std::optional<std::int32_t> Number(std::string_view opening) const;

private:
    std::string_view m_line;
};

// Whether a line (UTF-8) has the form the savers write: nothing but fields "<name:value>"
// (blanks around them aside), each name small letters, each value a whole number of at most
// ten digits with an optional sign; the fields whose opening text is among `texts` hold any text
// but '>' and control characters. A line that is not, is no record of any kind.
bool IsTaggedRecord(std::string_view line, std::initializer_list<std::string_view> texts = {});

// Reads a record file of the resource folder into UTF-8 lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadRecordFile(const std::string& name);
// The lines of a record file of the resource folder as they stand in it (GBK bytes, without
// their line ends); empty when it cannot be read.
std::vector<std::string> ReadRecordFileBytes(const std::string& name);
// Replaces a record file of the resource folder with `lines` (UTF-8) in GBK, then the lines
// `kept` as they are (bytes of the file), each ended by CR LF. The old file stays whole until the
// new one is complete. Answers why it could not be written (empty on success).
std::error_code WriteRecordFile(const std::string& name, const std::vector<std::string>& lines,
                                const std::vector<std::string>& kept = {});
