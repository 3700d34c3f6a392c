/*
 * Describes the database tasks as data: each task has a function that builds its list of items,
 * and its Globals entry point hands that list to RunFoxproItems. Small builders fill in the fields
 * a kind of item needs, and the tasks add or replace record tests and texts. The points given at
 * registration equal the sum of the task's items, so a change to one needs the other.
 */
#include "graders/database/FoxproGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"
#include "graders/database/FoxproItem.h"

namespace graders::database {

namespace {

using K = FieldKind;
using Record = std::vector<FoxproValue>;

// A substring test, because text fields arrive with their blanks kept; an equality test would fail
// on padding.
bool Contains(const FoxproValue& v, std::string_view part) {
    return v.text.find(part) != std::string::npos;
}

// A field without a number never matches. `want` must be valid decimal text, since the parsed
// result is used without a test.
bool NumberIs(const FoxproValue& v, const char* want) {
    return v.number && *v.number == *plat::dbf::Decimal::Parse(want);
}

FoxproItem Structure(int points, std::string file, std::vector<ExpectedField> fields) {
    FoxproItem item;
    item.points = points;
    item.file = std::move(file);
    item.kind = ItemKind::Structure;
    item.pass = "按要求创建数据表";
    item.fail = "未按要求创建数据表";
    item.structure = std::move(fields);
    return item;
}

// Leaves record_ok empty, and the scan calls it for each record, so the caller must set it. Any
// kind but Append gets the copy texts, which is why the Computed items replace pass and fail.
FoxproItem Scan(ItemKind kind, int points, std::string file, std::string order_by,
                std::vector<FoxproField> fields, std::string no_connection) {
    FoxproItem item;
    item.points = points;
    item.file = std::move(file);
    item.kind = kind;
    item.pass = kind == ItemKind::Append ? "按要求追加记录" : "按要求复制记录";
    item.fail = kind == ItemKind::Append ? "未按要求追加记录" : "未按要求复制记录";
    item.order_by = std::move(order_by);
    item.fields = std::move(fields);
    item.no_connection = std::move(no_connection);
    return item;
}

// A copy whose key field, read as text, gives the list's numbers in order.
FoxproItem Copy(int points, std::string file, std::string key, std::vector<FoxproField> fields,
                std::vector<int> list) {
    // The key is both the sort field and the field tested as r[0], so it must come first in
    // `fields` and be read as text.
    FoxproItem item = Scan(ItemKind::Copy, points, std::move(file), key, std::move(fields),
                           "答案文件不对，本小节不得分");
    item.records = list.size();
    // The list is captured by value because the item outlives this call. Indexing it stays in
    // range since `records` is its size and the scan tests that first.
    item.record_ok = [list](const Record& r, std::size_t i) {
        return LeadingInteger(r[0].text) == list[i];
    };
    return item;
}

FoxproItem Index(int points, std::string file, std::string tag, std::string expression) {
    FoxproItem item;
    item.points = points;
    item.file = std::move(file);
    item.kind = ItemKind::Index;
    item.pass = "按要求创建索引";
    item.fail = "未按要求创建索引";
    item.tag = std::move(tag);
    item.expression = std::move(expression);
    return item;
}

std::vector<FoxproItem> Items6001() {
    // The record test reads fields by position, so r[0] to r[3] follow this order; moving a field
    // means changing the test too.
    FoxproItem append = Scan(ItemKind::Append, 2, "WriteB.DBF", "",
                             {{"产品大类", K::Text},
                              {"产品编号", K::Text},
                              {"产品名称", K::Text},
                              {"零售价", K::Decimal}},
                             "未按要求进行公式计算");
    append.record_ok = [](const Record& r, std::size_t) {
        return Contains(r[0], "家电类") && Contains(r[1], "LQ1600") && Contains(r[2], "超薄彩电") &&
               NumberIs(r[3], "3580.5");
    };
    // The three items add up to the 6 points registered. In the copy, the fields of kind Read must
    // exist but their values are not compared.
    return {
        append,
        Copy(2, "CopyB.DBF", "企业编号",
             {{"企业编号", K::Text},
              {"企业名称", K::Text},
              {"男性职工", K::Read},
              {"女性职工", K::Read}},
             {1, 2, 5, 6, 8, 9}),
        Index(2, "IndexB.CDX", "NUMBER", "男性职工"),
    };
}

std::vector<FoxproItem> Items6002() {
    // Static, so that the record test can use the list without capturing it and after this
    // function has returned.
    static const std::vector<int> totals = {93, 45, 47, 175, 124, 160, 22, 82, 69, 63};
    FoxproItem computed = Scan(ItemKind::Computed, 1, "FoxB.DBF", "", {{"总人数", K::Decimal}},
                               "答案文件不对，本小节不得分");
    computed.pass = "按要求计算列";
    computed.fail = "未按要求计算列";
    // Exactly ten records are required, in file order because no sort field is given: record 0
    // must hold 93, record 9 must hold 63.
    computed.records = totals.size();
    computed.record_ok = [](const Record& r, std::size_t i) {
        return r[0].number && r[0].number->Truncated() == totals[i];
    };
    FoxproItem query;
    query.points = 2;
    query.file = "tb.qpr";
    query.kind = ItemKind::Query;
    query.pass = "按要求创建查询";
    query.fail = "未按要求创建查询";
    // Each entry is looked for in the file line at the same position, semicolon included, so a
    // query laid out over other lines does not match.
    query.lines = {"SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;", "FROM foxb;",
                   "WHERE Foxb.女性职工 <= 50;", "ORDER BY Foxb.女性职工"};
    // The date field gives no length, which leaves it unchecked, while the last field must be
    // exactly N(6,2). The points are 2 + 1 + 1 + 2 = 6.
    return {
        Structure(2, "STRUB.DBF",
                  {{"产品编号", 'C', 12},
                   {"产品名称", 'C', 20},
                   {"生产日期", 'D'},
                   {"合格率", 'N', 6, 2}}),
        computed,
        Index(1, "FoxB.CDX", "ZHIGONG", "男性职工"),
        query,
    };
}

std::vector<FoxproItem> Items6003() {
    FoxproItem append = Scan(
        ItemKind::Append, 2, "RECB.DBF", "",
        {{"班级号", K::Text}, {"班级名称", K::Text}, {"班主任", K::Text}, {"班级人数", K::Decimal}},
        "未打开答案文件，本小节不得分");
    // All four values must stand in the same record; values spread over several records do not
    // pass.
    append.record_ok = [](const Record& r, std::size_t) {
        return Contains(r[0], "980107") && Contains(r[1], "四年级二班") &&
               Contains(r[2], kClassTeacher6003) && NumberIs(r[3], "41");
    };
    return {
        Structure(
            2, "STRUB.DBF",
            {{"姓名", 'C', 10}, {"工作日期", 'D'}, {"是否党员", 'L'}, {"基本工资", 'N', 8, 2}}),
        append,
        Copy(2, "GENB.DBF", "业务号",
             {{"业务号", K::Text},
              {"服务日期", K::Text},
              {"项目代号", K::Read},
              {"代理人", K::Read}},
             {2, 3, 7, 10}),
    };
}

std::vector<FoxproItem> Items6004() {
    FoxproItem append = Scan(
        ItemKind::Append, 2, "RECC.DBF", "流水号",
        {{"流水号", K::Text}, {"处理日期", K::Date}, {"项目代号", K::Text}, {"经办人", K::Text}},
        "答案文件不对，本小节不得分");
    // The date is read as year, month and day without separators, so 18 May 2007 is the text
    // "20070518".
    append.record_ok = [](const Record& r, std::size_t) {
        return Contains(r[0], "000011") && Contains(r[1], "20070518") && Contains(r[2], "3175") &&
               Contains(r[3], kClerk6004);
    };
    FoxproItem computed =
        Scan(ItemKind::Computed, 2, "CMDC.DBF", "",
             {{"应交学费", K::Decimal}, {"已交学费", K::Decimal}, {"未交学费", K::Decimal}},
             "答案文件不对，本小节不得分");
    computed.pass = "按要求计算“未交学费”列";
    computed.fail = "未按要求计算“未交学费”列";
    // No record count is set, so every record present is held to the rule instead: 3000 due and
    // 1200 paid must leave exactly 1800. A missing number in any of the three fields makes the
    // record wrong.
    computed.record_ok = [](const Record& r, std::size_t) {
        if (!r[0].number || !r[1].number || !r[2].number) {
            return false;
        }
        // The subtraction may give no result, which also counts as wrong.
        auto owed = r[0].number->Minus(*r[1].number);
        return owed && *owed == *r[2].number;
    };
    return {
        Structure(2, "STRUC.DBF",
                  {{"姓名", 'C', 10}, {"入学日期", 'D'}, {"是否走读", 'L'}, {"学费", 'N', 8, 2}}),
        append,
        computed,
    };
}

std::vector<FoxproItem> Items6005() {
    FoxproItem append = Scan(
        ItemKind::Append, 2, "RECB.DBF", "",
        {{"班级号", K::Text}, {"班级名称", K::Text}, {"班主任", K::Text}, {"班级人数", K::Decimal}},
        "未能打开答案文件");
    // Replaces the default text for a missing file; this item alone has its own.
    append.missing = "未检测到答案文件";
    append.record_ok = [](const Record& r, std::size_t) {
        return Contains(r[0], "070105") && Contains(r[1], "五年级三班") &&
               Contains(r[2], kClassTeacher6005) && NumberIs(r[3], "50");
    };
    // Used twice: Copy takes its size as the record count, and the replaced test below reads it by
    // index, so it has to be static.
    static const std::vector<int> list = {1, 4, 6, 9};
    FoxproItem copy = Copy(
        2, "GENB.DBF", "业务号",
        {{"业务号", K::Text}, {"服务日期", K::Text}, {"项目代号", K::Text}, {"代理人", K::Read}},
        list);
    // Replaces the test Copy made, adding the third field, which is therefore read as Text and not
    // just Read. Record 0 must start with the numbers 1 and 4120 in those fields.
    copy.record_ok = [](const Record& r, std::size_t i) {
        return LeadingInteger(r[0].text) == list[i] && LeadingInteger(r[2].text) == 4120;
    };
    return {
        Structure(
            2, "STRUB.DBF",
            {{"姓名", 'C', 12}, {"工作日期", 'D'}, {"是否结婚", 'L'}, {"基本工资", 'N', 8, 2}}),
        append,
        copy,
    };
}

}  // namespace

// The last argument is what the grader's items are worth together. With 0 for 6006, the paper's
// scoring caps that task's worth at 0, so it has no weight.
void RegisterGraders() {
    RegisterGrader(6001, &Globals::GradeFoxpro6001, 6);
    RegisterGrader(6002, &Globals::GradeFoxpro6002, 6);
    RegisterGrader(6003, &Globals::GradeFoxpro6003, 6);
    RegisterGrader(6004, &Globals::GradeFoxpro6004, 6);
    RegisterGrader(6005, &Globals::GradeFoxpro6005, 6);
    RegisterGrader(6006, &Globals::GradeFoxpro6006, 0);
}

}  // namespace graders::database

namespace gd = graders::database;

// The items are built anew at each call, so no grading sees state left by an earlier one.
int Globals::GradeFoxpro6001(std::string root) {
    return gd::RunFoxproItems(root, 6001, gd::Items6001());
}
int Globals::GradeFoxpro6002(std::string root) {
    return gd::RunFoxproItems(root, 6002, gd::Items6002());
}
int Globals::GradeFoxpro6003(std::string root) {
    return gd::RunFoxproItems(root, 6003, gd::Items6003());
}
int Globals::GradeFoxpro6004(std::string root) {
    return gd::RunFoxproItems(root, 6004, gd::Items6004());
}
int Globals::GradeFoxpro6005(std::string root) {
    return gd::RunFoxproItems(root, 6005, gd::Items6005());
}

// A task of this code is graded as one without items.
int Globals::GradeFoxpro6006(std::string) {
    return -1;
}
