// Feeds arbitrary bytes to the table reader and to the compound index reader, and sorts what the
// table reader returns, as a scan does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dbf/CompoundIndex.h"
#include "platform/dbf/Table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    plat::dbf::Table table;
    if (plat::dbf::ReadTable(bytes, table).Ok()) {
        for (std::size_t f = 0; f < table.layout.fields.size(); ++f) {
            std::stable_sort(table.records.begin(), table.records.end(),
                             [f](const plat::dbf::Record& a, const plat::dbf::Record& b) {
                                 return plat::dbf::ValueLess(a[f], b[f]);
                             });
            for (const auto& record : table.records) {
                (void)plat::dbf::NumberOf(record[f]);
                (void)plat::dbf::DateDigits(record[f]);
            }
        }
    }
    plat::dbf::CompoundIndex index;
    (void)plat::dbf::ReadCompoundIndex(bytes, index);
    return 0;
}
