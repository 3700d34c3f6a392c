#pragma once
// A scan of one table of a folder: its records not marked deleted, in file order or sorted by
// one field. The sort is stable and ascending: NULL first, numbers by value, texts by their
// stored (GBK) bytes, dates by day. Names of the table and the field are plain names, found
// with ASCII case ignored; nothing else is interpreted.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dbf/ReadStatus.h"
#include "platform/dbf/Table.h"

namespace plat::dbf {

struct ScanResult {
    ReadProblem problem;
    std::filesystem::path file;  // the table file found, when one was
    Table table;                 // sorted as asked when problem is Ok
};

// `order_by` empty: file order. MissingField when the table has no such field; CannotOpen when
// the folder holds no file of that name.
ScanResult ScanTable(const std::filesystem::path& folder, std::string_view table_file,
                     std::string_view order_by = {});

}  // namespace plat::dbf
