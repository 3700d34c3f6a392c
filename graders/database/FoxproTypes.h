#pragma once
// What the database-table graders ask of a task folder's tables, index and query files.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/Decimal.h"

namespace graders::database {

// A task folder opened for the items of one grading call.
struct FoxproConnection {
    std::filesystem::path folder;
};

// One table of the folder, in file order or sorted ascending by one field. Nothing else is
// asked of a table, so no query text exists to be interpreted.
struct FoxproQuery {
    std::string table;     // a file name in the folder
    std::string order_by;  // a field name, or empty
};

enum class FieldKind {
    Text,     // a character field's text, blanks kept; any other value gives ""
    Decimal,  // a number, exactly; a NULL or a value that is no number gives none
    Date,     // a date's day as "%d%02d%02d"; an empty date or other value gives ""
    Read,     // must exist; its value is not used
};

struct FoxproField {
    std::string name;
    FieldKind kind = FieldKind::Text;
};

struct FoxproValue {
    std::string text;                          // Text and Date
    std::optional<plat::dbf::Decimal> number;  // Decimal
};

enum class ScanOutcome : int { NoConnection, Passed, Failed };

enum class FileCheck : int { Passed, Failed, NoMemory };

// A field of a structure check; a negative length or decimal count is not checked.
struct ExpectedField {
    std::string name;
    char type = 'C';
    int length = -1;
    int decimals = -1;
};

}  // namespace graders::database
