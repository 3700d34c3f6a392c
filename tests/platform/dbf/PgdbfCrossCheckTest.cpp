// The content builder's tables, read by pgdbf (an independent reader) and by ours, give the same
// records. pgdbf knows no null flags and reads a blank number as NULL, so these tables hold
// neither. Skipped where pgdbf is not installed (scripts/setup installs it).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/base/AtomicFile.h"
#include "platform/dbf/Table.h"
#include "tools/content/DbfWriter.h"

using namespace plat::dbf;
using content::DbfWriter;
namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows of pgdbf's COPY block for `file`; nothing when pgdbf did not run.
std::optional<Rows> PgdbfRows(const fs::path& file) {
    // The path is quoted for the shell, and error output is dropped so that a missing pgdbf does
    // not clutter the test log.
    std::string command = "pgdbf -s GBK -P -C -D '" + file.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string out;
    char buf[4096];
    // Reads until the end of the output. Closing the pipe earlier could stop pgdbf in the middle
    // of writing.
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) {
        out.append(buf, n);
    }
    // popen succeeds even when pgdbf is missing, because it starts a shell. The failure shows only
    // here, as the shell's exit status.
    if (::pclose(pipe) != 0) {
        return std::nullopt;
    }
    Rows rows;
    std::istringstream lines(out);
    std::string line;
    // Only the lines between the one starting with \COPY and the closing \. are records; the other
    // statements around them are passed over.
    bool in_copy = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("\\COPY")) {
            in_copy = true;
        } else if (line == "\\.") {
            in_copy = false;
        } else if (in_copy) {
            std::vector<std::string> cells;
            std::size_t at = 0;
            // Cuts at every tab and keeps empty cells, so "a", tab, tab, "b" gives three cells.
            // The last cell has no tab after it and is added below the loop.
            for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
                cells.push_back(line.substr(at, tab - at));
            }
            cells.push_back(line.substr(at));
            rows.push_back(cells);
        }
    }
    return rows;
}

std::int64_t JulianDayOf(const Date& d) {
    // Days from 1 March of year 0 of the proleptic Gregorian calendar, shifted to the Julian
    // day count.
    int y = d.year - (d.month <= 2 ? 1 : 0);
    // Counting months from March puts the leap day at the end of the year. January and February
    // become months 10 and 11 of the year before.
    int m = d.month <= 2 ? d.month + 9 : d.month - 3;
    // (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31 for April, 61 for
    // May. For 2000-01-01, y is 1999 and m is 10, so the sum is 729635 + 499 - 19 + 4 + 306 + 0 =
    // 730425, and the shift gives 2451545.
    std::int64_t days = 365LL * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + d.day - 1;
    return days + 1721120;
}

// A value as pgdbf prints it.
std::string AsPgdbf(const Field& f, const Value& v) {
    char buf[64];
    if (const std::string* t = TextOf(v)) {
        // For text of blanks only, find_last_not_of gives npos, and adding 1 wraps to 0, so the
        // result is empty as intended.
        return t->substr(0, t->find_last_not_of(' ') + 1);
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b ? "t" : "f";
    }
    if (const auto* x = std::get_if<double>(&v)) {
        // A double does not know its number of places, so the field's own count is used.
        std::snprintf(buf, sizeof buf, "%.*f", f.decimals, *x);
        return buf;
    }
    if (const auto* dt = std::get_if<DateTime>(&v)) {
        // Drops the milliseconds. 13:45:10 is 49510 seconds: 49510 / 3600 is 13, 825 % 60 is 45
        // and 49510 % 60 is 10.
        int s = dt->milliseconds / 1000;
        std::snprintf(buf, sizeof buf, "J%lld %02d:%02d:%02d",
                      static_cast<long long>(JulianDayOf(dt->date)), s / 3600, s / 60 % 60, s % 60);
        return buf;
    }
    if (const auto* d = std::get_if<Date>(&v)) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d->year, d->month, d->day);
        return buf;
    }
    if (auto n = NumberOf(v)) {
        return n->ToString();
    }
    // A value of no known kind shows up as a mismatch in the comparison.
    return "?";
}

}  // namespace

TEST(PgdbfCrossCheckTest, ReadsTheBuildersTablesAsPgdbfDoes) {
    fs::path dir = fs::temp_directory_path() / ("dbf-pgdbf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    DbfWriter foxpro({{"名称", 'C', 10},
                      {"价", 'N', 8, 2},
                      DbfWriter::Integer("数"),
                      DbfWriter::Double("比"),
                      DbfWriter::Currency("金额"),
                      DbfWriter::Date("日期"),
                      DbfWriter::DateTime("时间"),
                      DbfWriter::Logical("是否")});
    // The values include a negative number below one, the largest 32-bit integer and the last
    // second of a day. The record passed with true says "deleted" in its text; the comparison of
    // row counts requires both readers to treat it alike.
    foxpro
        .Record(
            {"超薄彩电", "3580.50", "-7", "2.5", "12.3456", "20070518", "20070518 13:45:10", "T"})
        .Record({"删除", "1.00", "1", "1", "1", "20000101", "20000101 00:00:00", "F"}, true)
        .Record({"LQ 1600", "-0.05", "2147483647", "-1e3", "0.0001", "19991231",
                 "19700101 23:59:59", "F"});
    DbfWriter dbase3({{"产品编号", 'C', 12}, DbfWriter::Date("生产日期"), {"合格率", 'N', 6, 2}});
    dbase3.DBase3().Record({"A1", "20070518", "98.50"}).Record({"家电", "20260101", "100.00"});

    for (auto& [name, writer] :
         {std::pair{"foxpro.dbf", &foxpro}, std::pair{"dbase3.dbf", &dbase3}}) {
        // Adds the table's name to the failure messages of this round.
        SCOPED_TRACE(name);
        ASSERT_TRUE(plat::ReplaceFile(dir / name, writer->Build()));
        auto rows = PgdbfRows(dir / name);
        if (!rows) {
            // GTEST_SKIP leaves the test at once, so the folder has to be removed first.
            fs::remove_all(dir);
            GTEST_SKIP() << "pgdbf is not installed";
        }
        Table t;
        ASSERT_TRUE(LoadTable(dir / name, t).Ok());
        // The counts must agree before the loop, which uses our record number as an index into
        // pgdbf's rows.
        ASSERT_EQ(rows->size(), t.records.size());
        for (std::size_t r = 0; r < t.records.size(); ++r) {
            std::vector<std::string> ours;
            for (std::size_t f = 0; f < t.layout.fields.size(); ++f) {
                // Our value is put into pgdbf's notation, with the field's layout supplying the
                // decimals, so that whole rows can be compared as text.
                ours.push_back(AsPgdbf(t.layout.fields[f], t.records[r][f]));
            }
            EXPECT_EQ(ours, (*rows)[r]) << "record " << r;
        }
    }
    fs::remove_all(dir);
}
