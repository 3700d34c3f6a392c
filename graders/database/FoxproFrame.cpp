/*
 * Runs a table of database items against one task folder. Each item is appended to the check
 * points first, then its file is located and vetted, and the check for its kind sets the verdict
 * and message.
 */
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/database/FoxproItem.h"
#include "platform/base/Paths.h"

namespace graders::database {

namespace {

// Append, Copy and Computed items: the scan and, for the last two, the count of records.
ScanOutcome RunScan(const std::filesystem::path& folder, const FoxproItem& item) {
    // Append needs one matching record, so its callback only ever sets the verdict to 1; Copy and
    // Computed need all records right, so theirs only ever sets it to 0.
    bool every = item.kind != ItemKind::Append;
    std::size_t seen = 0;
    ScanOutcome outcome = Globals::ScanFoxproTable(
        folder.string(), FoxproQuery{item.file, item.order_by}, item.fields, every ? 1 : 0,
        [&](const std::vector<FoxproValue>& record, int& verdict) {
            std::size_t i = seen++;
            // For Copy and Computed the count is tested before record_ok, which may index a list
            // by i: with 6 expected records, a seventh fails without reading list[6].
            if (!every) {
                if (item.record_ok(record, i)) {
                    verdict = 1;
                }
            } else if ((item.records && i >= *item.records) || !item.record_ok(record, i)) {
                verdict = 0;
            }
        });
    // Catches a table that is too short: 4 right records of 6 expected leave the verdict passed,
    // but seen is 4.
    if (outcome == ScanOutcome::Passed && item.records && seen != *item.records) {
        return ScanOutcome::Failed;
    }
    return outcome;
}

void Evaluate(const std::filesystem::path& folder, const std::filesystem::path& file,
              const FoxproItem& item, CCheckPoint& point) {
    FileCheck check = FileCheck::Failed;
    switch (item.kind) {
        case ItemKind::Structure:
            check = Globals::CheckDbfStructure(file.string(), item.structure);
            break;
        case ItemKind::Index:
            check = Globals::ProbeCdxTag(file.string(), item.tag, item.expression);
            break;
        case ItemKind::Query:
            check = Globals::CheckQueryFile(file.string(), item.lines);
            break;
        case ItemKind::Append:
        case ItemKind::Copy:
        case ItemKind::Computed: {
            // A table that can't be opened has a text of its own, so this case returns before the
            // common pass and fail texts.
            ScanOutcome outcome = RunScan(folder, item);
            if (outcome == ScanOutcome::NoConnection) {
                point.m_strMessage = item.no_connection;
                return;
            }
            check = outcome == ScanOutcome::Passed ? FileCheck::Passed : FileCheck::Failed;
            break;
        }
    }
    if (check == FileCheck::Passed) {
        point.m_bPassed = 1;
        point.m_strMessage = item.pass;
    } else {
        point.m_strMessage = check == FileCheck::NoMemory ? kNoMemory : item.fail;
    }
}

}  // namespace

int RunFoxproItems(const std::string& root, int code, const std::vector<FoxproItem>& items) {
    auto folder = TaskFolder(root, code);
    if (!folder) {
        return 0;
    }
    int number = 0;
    for (const FoxproItem& item : items) {
        // Appending before any file check keeps an item with a missing or refused file on the
        // list, with its points and number.
        CCheckPoint& point = AppendItem(code, ++number, item.points);
        auto file = plat::paths::Resolve(*folder, item.file);
        if (!file) {
            point.m_strMessage = item.missing;
            continue;
        }
        // The scans find their table by the same name in the same folder: this file.
        if (auto refusal = RefuseAnswerFile(*folder, *file)) {
            point.m_strMessage = *refusal;
            continue;
        }
        std::error_code ec;
        // An error while looking also gives false, so it is reported as a missing file.
        if (!std::filesystem::exists(*file, ec)) {
            point.m_strMessage = item.missing;
            continue;
        }
        Evaluate(*folder, *file, item, point);
    }
    return -1;
}

// "000007" gives 7, "12ab" gives 12 and "abc" gives 0. The clamps matter where long is wider than
// int; strtol itself saturates at the range of long.
int LeadingInteger(const std::string& text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX) {
        return INT_MAX;
    }
    if (v < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

}  // namespace graders::database
