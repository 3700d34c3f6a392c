/*
 * Runs a caller's test over the rows of one table and reduces the result to Passed, Failed or
 * NoConnection. ScanFoxproTable checks the folder, reads the table, turns field names into column
 * indexes and hands each record, converted by Convert, to the test. All calls of the test share
 * one running verdict, and what it holds after the last row decides the outcome.
 */
#include <system_error>

#include "app/Globals.h"
#include "graders/database/FoxproTypes.h"
#include "platform/dbf/Scan.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

using namespace graders::database;

std::shared_ptr<FoxproConnection> Globals::OpenFoxproConnection(const std::string& folder) {
    std::error_code ec;
    // With the error_code overload a missing or unreadable folder answers false instead of
    // throwing, so the caller gets null.
    if (!std::filesystem::is_directory(folder, ec)) {
        return nullptr;
    }
    return std::make_shared<FoxproConnection>(FoxproConnection{folder});
}

void Globals::CloseFoxproConnection(std::shared_ptr<FoxproConnection> c) {
    c.reset();
}

namespace {

FoxproValue Convert(const plat::dbf::Value& v, FieldKind kind) {
    FoxproValue out;
    switch (kind) {
        case FieldKind::Text:
            if (const std::string* t = plat::dbf::TextOf(v)) {
                out.text = *t;
            }
            break;
        case FieldKind::Decimal:
            out.number = plat::dbf::NumberOf(v);
            break;
        case FieldKind::Date:
            out.text = plat::dbf::DateDigits(v);
            break;
        // A Read field must exist in the table, but its value stays empty for the test.
        case FieldKind::Read:
            break;
    }
    return out;
}

// The learner's table cannot be used as asked: say which file and why.
void ShowScanFailure(const std::filesystem::path& file, const std::string& reason) {
    plat::ui::MessageBox(Globals::s_hMainWnd,
                         "无法读取数据表 " + file.filename().string() + "：" + reason, "",
                         plat::ui::MB_OK | plat::ui::MB_ICONWARNING);
}

}  // namespace

ScanOutcome Globals::ScanFoxproTable(
    const std::string& folder, const FoxproQuery& query, const std::vector<FoxproField>& fields,
    int start, const std::function<void(const std::vector<FoxproValue>&, int&)>& test) {
    auto connection = OpenFoxproConnection(folder);
    if (!connection) {
        return ScanOutcome::NoConnection;
    }
    plat::dbf::ScanResult scan =
        plat::dbf::ScanTable(connection->folder, query.table, query.order_by);
    // Moving gives up this function's reference, so connection is null from here on; scan holds
    // its own results.
    CloseFoxproConnection(std::move(connection));
    using plat::dbf::ReadStatus;
    // The fallback gives the message box a name to show when the scan reports no file.
    std::filesystem::path file = scan.file.empty() ? std::filesystem::path(query.table) : scan.file;
    if (scan.problem.status == ReadStatus::CannotOpen ||
        scan.problem.status == ReadStatus::NotATable) {
        return ScanOutcome::NoConnection;
    }
    if (!scan.problem.Ok()) {
        ShowScanFailure(file, scan.problem.reason);
        return ScanOutcome::Failed;
    }
    std::vector<int> columns;
    // Columns are resolved before any row is read, so a missing field fails even an empty table.
    for (const FoxproField& f : fields) {
        int index = scan.table.layout.FieldIndex(f.name);
        if (index < 0) {
            ShowScanFailure(file, "没有字段“" + f.name + "”");
            return ScanOutcome::Failed;
        }
        columns.push_back(index);
    }
    int verdict = start;
    // Without this, a start of 1 would pass a table with no rows.
    if (scan.table.records.empty()) {
        verdict = 0;
    }
    // One buffer serves all rows, so a test that needs an earlier row must copy it.
    std::vector<FoxproValue> values(fields.size());
    for (const plat::dbf::Record& record : scan.table.records) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            values[i] = Convert(record[columns[i]], fields[i].kind);
        }
        test(values, verdict);
    }
    return verdict == 1 ? ScanOutcome::Passed : ScanOutcome::Failed;
}
