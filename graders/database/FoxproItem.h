#pragma once
// One item of a database-table grader, as data: its points, its answer file, its check and its
// texts. FoxproFrame runs a grader's table of items.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graders/database/FoxproTypes.h"

namespace graders::database {

enum class ItemKind {
    Structure,  // the first four fields of the table
    Append,     // some record meets the test
    Copy,       // record i meets the test for list value i, exactly as many records as values
    Computed,   // likewise, every record checked against its own value or rule
    Index,      // a tag of that name and key expression
    Query,      // the first four lines of a query file
};

inline constexpr const char* kFileMissing = "未检测到答案文件，本小节不得分";
inline constexpr const char* kNoMemory = "申请内存分配失败，评分无效";

struct FoxproItem {
    int points = 0;
    std::string file;  // the answer file in the task folder
    ItemKind kind = ItemKind::Structure;
    std::string pass;
    std::string fail;
    std::string missing = kFileMissing;
    std::string no_connection;

    // Structure.
    std::vector<ExpectedField> structure;
    // Scans: the table is `file`; records sorted by `order_by` when given.
    std::string order_by;
    std::vector<FoxproField> fields;
    // Append: does this record match. Copy and Computed: is record `i` (from 0) right.
    std::function<bool(const std::vector<FoxproValue>& record, std::size_t i)> record_ok;
    // Copy and Computed: how many records the table must hold; none: any number, each
    // checked.
    std::optional<std::size_t> records;
    // Index.
    std::string tag;
    std::string expression;
    // Query.
    std::vector<std::string> lines;
};

// Grades the items of `code` in the task folder of the code under `root`: nothing when the
// folder is missing (0), else one item each, in order (-1).
int RunFoxproItems(const std::string& root, int code, const std::vector<FoxproItem>& items);

// The whole number at the start of a text, as the C library's atoi reads it (0 for none);
// beyond the range of int it saturates.
int LeadingInteger(const std::string& text);

}  // namespace graders::database
