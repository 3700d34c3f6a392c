/*
 * Finds a table's file in a folder, loads it and, if asked, sorts the records by one field. A step
 * that fails ends the scan, and its problem goes back in the result.
 */
#include "platform/dbf/Scan.h"

#include <algorithm>

#include "platform/base/Paths.h"

namespace plat::dbf {

ScanResult ScanTable(const std::filesystem::path& folder, std::string_view table_file,
                     std::string_view order_by) {
    ScanResult result;
    auto file = paths::Resolve(folder, table_file);
    if (!file) {
        result.problem = {ReadStatus::CannotOpen, "找不到文件"};
        return result;
    }
    result.file = *file;
    result.problem = LoadTable(*file, result.table);
    if (!result.problem.Ok() || order_by.empty()) {
        return result;
    }
    int key = result.table.layout.FieldIndex(order_by);
    if (key < 0) {
        // The records stay loaded in file order.
        result.problem = {ReadStatus::MissingField, "没有字段“" + std::string(order_by) + "”"};
        return result;
    }
    // Records hold their values in layout order, so the field's index in the layout also finds its
    // value.
    std::stable_sort(result.table.records.begin(), result.table.records.end(),
                     [key](const Record& a, const Record& b) { return ValueLess(a[key], b[key]); });
    return result;
}

}  // namespace plat::dbf
