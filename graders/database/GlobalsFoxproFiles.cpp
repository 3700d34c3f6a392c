/*
 * Checks the learner's table, index and query files straight from their bytes, without opening a
 * database. Each check answers Passed or Failed, and a file that can't be read or parsed counts as
 * Failed. The structure check alone also reports NoMemory, which the item runner shows as its own
 * message.
 */
#include <new>

#include "app/Globals.h"
#include "graders/database/FoxproTypes.h"
#include "platform/base/Text.h"
#include "platform/dbf/CompoundIndex.h"
#include "platform/dbf/FileBytes.h"
#include "platform/dbf/Table.h"

using namespace graders::database;

namespace {

// A query file as a text editor saved it: UTF-8 (with or without its mark), else GBK.
std::string DecodeQueryText(std::string bytes) {
    // The mark is cut before decoding so that it does not become part of the first line.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
    }
    // The conversion serves only as a test for UTF-8; its result is dropped and the bytes are
    // returned as they are.
    try {
        (void)plat::text::to_gbk(bytes);  // throws on bytes that are not UTF-8
        return bytes;
    } catch (const plat::text::TextError&) {
        return plat::text::from_gbk_lossy(bytes);
    }
}

}  // namespace

FileCheck Globals::CheckDbfStructure(const std::string& file,
                                     const std::vector<ExpectedField>& expected) {
    try {
        auto bytes = plat::dbf::ReadWholeFile(file);
        if (!bytes) {
            return FileCheck::Failed;
        }
        plat::dbf::TableLayout layout;
        if (!plat::dbf::ReadLayout(*bytes, layout).Ok()) {
            return FileCheck::Failed;
        }
        std::vector<const plat::dbf::Field*> fields = layout.UserFields();
        // Only too few fields fail here; fields beyond the expected ones are ignored.
        if (fields.size() < expected.size()) {
            return FileCheck::Failed;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const plat::dbf::Field& f = *fields[i];
            const ExpectedField& e = expected[i];
            // Fields are matched by position and exact name, so the right fields in another order
            // fail. An expected length of -1 accepts any length.
            if (f.name != e.name || f.type != e.type || (e.length >= 0 && f.length != e.length) ||
                (e.decimals >= 0 && f.decimals != e.decimals)) {
                return FileCheck::Failed;
            }
        }
        return FileCheck::Passed;
    } catch (const std::bad_alloc&) {
        return FileCheck::NoMemory;
    }
}

FileCheck Globals::ProbeCdxTag(const std::string& file, const std::string& tag,
                               const std::string& expression) {
    plat::dbf::CompoundIndex index;
    if (!plat::dbf::LoadCompoundIndex(file, index).Ok()) {
        return FileCheck::Failed;
    }
    for (const plat::dbf::IndexTag& t : index.tags) {
        // The first tag with exactly this name decides. Its expression may differ in letter case
        // and outer blanks.
        if (t.name == tag) {
            return plat::text::iequals(plat::text::trim(t.expression), plat::text::trim(expression))
                       ? FileCheck::Passed
                       : FileCheck::Failed;
        }
    }
    return FileCheck::Failed;
}

FileCheck Globals::CheckQueryFile(const std::string& file, const std::vector<std::string>& lines) {
    auto bytes = plat::dbf::ReadWholeFile(file);
    if (!bytes) {
        return FileCheck::Failed;
    }
    std::string text = DecodeQueryText(std::move(*bytes));
    std::size_t compared = 0;
    std::size_t at = 0;
    // Stops at the shorter of the two, so lines after the last expected one are not looked at.
    while (compared < lines.size() && at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string_view line = std::string_view(text).substr(
            at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        std::string have = plat::text::ascii_lower(plat::text::trim(line));
        std::string want = plat::text::ascii_lower(plat::text::trim(lines[compared]));
        ++compared;
        // Extra text around the wanted part is accepted, but spacing inside it must agree. A blank
        // line takes up a position and fails against any wanted text.
        if (have.find(want) == std::string::npos) {
            return FileCheck::Failed;
        }
    }
    // A file that ends early fails here: three good lines of four leave compared at 3.
    return compared == lines.size() ? FileCheck::Passed : FileCheck::Failed;
}
