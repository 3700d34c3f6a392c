#include "tools/content/FoxproTaskFiles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "tools/content/CdxWriter.h"
#include "tools/content/DbfWriter.h"

namespace fs = std::filesystem;

namespace content {

namespace {

struct Firm {
    const char* number;
    const char* name;
    const char* men;
    const char* women;
};

// Ten firms; those numbered 1, 2, 5, 6, 8 and 9 have 30 men or more (task 6001 copies them) and
// men plus women give the totals task 6002 asks for.
const std::vector<Firm>& Firms() {
    static const std::vector<Firm> firms = {
        {"1", "华光电器厂", "60", "33"}, {"2", "东方纺织厂", "30", "15"},
        {"3", "新星印刷厂", "20", "27"}, {"4", "长江机械厂", "25", "150"},
        {"5", "黄河食品厂", "74", "50"}, {"6", "南山建材厂", "90", "70"},
        {"7", "北湖服装厂", "10", "12"}, {"8", "西岭化工厂", "52", "30"},
        {"9", "白云制药厂", "55", "14"}, {"10", "青松家具厂", "13", "50"},
    };
    return firms;
}

DbfWriter FirmTable(bool with_total, bool totals_filled) {
    std::vector<DbfField> fields = {
        {"企业编号", 'C', 4}, {"企业名称", 'C', 20}, {"男性职工", 'N', 4}, {"女性职工", 'N', 4}};
    if (with_total) {
        fields.push_back({"总人数", 'N', 5});
    }
    DbfWriter w(fields);
    for (const Firm& f : Firms()) {
        std::vector<DbfCell> cells = {f.number, f.name, f.men, f.women};
        if (with_total) {
            cells.push_back(totals_filled ? std::to_string(std::stoi(f.men) + std::stoi(f.women))
                                          : std::string());
        }
        w.Record(cells);
    }
    return w;
}

DbfWriter Products(bool appended) {
    DbfWriter w({{"产品大类", 'C', 10},
                 {"产品编号", 'C', 10},
                 {"产品名称", 'C', 20},
                 {"零售价", 'N', 10, 2}});
    w.Record({"家电类", "LQ1200", "立体声收录机", "860.00"})
        .Record({"电脑类", "PC0300", "笔记本电脑", "5999.00"})
        .Record({"家电类", "LQ1400", "全自动洗衣机", "2150.50"});
    if (appended) {
        w.Record({"家电类", "LQ1600", "超薄彩电", "3580.50"});
    }
    return w;
}

// The classes of tasks 6003 and 6005 (班级表), to which one class is appended.
DbfWriter Classes(const char* appended_number, const char* appended_name, const char* teacher,
                  const char* size) {
    DbfWriter w(
        {{"班级号", 'C', 6}, {"班级名称", 'C', 12}, {"班主任", 'C', 8}, {"班级人数", 'N', 3}});
    w.Record({"980101", "一年级一班", "赵丽", "38"})
        .Record({"980102", "一年级二班", "钱进", "40"})
        .Record({"980103", "二年级一班", "孙文", "39"});
    if (appended_number != nullptr) {
        w.Record({appended_number, appended_name, teacher, size});
    }
    return w;
}

// The business records of tasks 6003 and 6005 (业务表 GENA.DBF): 代理人 刘洋 serves the
// records 2, 3, 7 and 10 (task 6003 copies them), item 4120 the records 1, 4, 6 and 9 (6005).
DbfWriter Business(const std::vector<int>& only) {
    static const char* const kAgents[] = {"陈明", "刘洋", "刘洋", "陈明", "周杰",
                                          "周杰", "刘洋", "陈明", "周杰", "刘洋"};
    static const char* const kItems[] = {"4120", "3175", "3175", "4120", "2260",
                                         "4120", "3175", "2260", "4120", "2260"};
    DbfWriter w(
        {{"业务号", 'C', 4}, {"服务日期", 'C', 8}, {"项目代号", 'C', 4}, {"代理人", 'C', 8}});
    for (int n = 1; n <= 10; ++n) {
        if (!only.empty() && std::find(only.begin(), only.end(), n) == only.end()) {
            continue;
        }
        // Numbered "0001" on, so that the numbers sort as texts do.
        w.Record({std::string(n < 10 ? "000" : "00") + std::to_string(n),
                  "200705" + std::string(n < 10 ? "0" : "") + std::to_string(n), kItems[n - 1],
                  kAgents[n - 1]});
    }
    return w;
}

// The records of task 6004 (RECC.DBF), in 流水号 order; the answer appends 000011.
DbfWriter Records6004(bool appended) {
    DbfWriter w({{"流水号", 'C', 6},
                 DbfWriter::Date("处理日期"),
                 {"项目代号", 'C', 4},
                 {"经办人", 'C', 8}});
    for (int n = 1; n <= 10; ++n) {
        w.Record({std::string(n < 10 ? "00000" : "0000") + std::to_string(n),
                  "200705" + std::string(n < 10 ? "0" : "") + std::to_string(n), "3175",
                  n % 2 == 0 ? "李强" : "吴芳"});
    }
    if (appended) {
        w.Record({"000011", "20070518", "3175", "张建国"});
    }
    return w;
}

// The fees of task 6004 (CMDC.DBF); 未交学费 is 0 until the learner computes it.
DbfWriter Fees(bool computed) {
    DbfWriter w({{"姓名", 'C', 8},
                 {"应交学费", 'N', 8, 2},
                 {"已交学费", 'N', 8, 2},
                 {"未交学费", 'N', 8, 2}});
    const std::vector<std::pair<const char*, std::pair<int, int>>> rows = {{"王芳", {1500, 1000}},
                                                                           {"李雷", {1500, 1500}},
                                                                           {"韩梅", {1800, 900}},
                                                                           {"张伟", {1200, 600}},
                                                                           {"刘敏", {1800, 1750}}};
    for (const auto& [name, fee] : rows) {
        w.Record({name, std::to_string(fee.first) + ".00", std::to_string(fee.second) + ".00",
                  (computed ? std::to_string(fee.first - fee.second) : std::string("0")) + ".00"});
    }
    return w;
}

// A new table of the given fields, without records (the structure items).
std::string EmptyTable(std::vector<DbfField> fields) {
    return DbfWriter(std::move(fields)).Build();
}

bool Put(const fs::path& folder, const char* name, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return plat::ReplaceFile(folder / name, bytes);
}

}  // namespace

bool WriteFoxproTaskSources(const fs::path& task_folder, int code) {
    switch (code) {
        case 6001:
            return Put(task_folder, "WriteB.DBF", Products(false).Build()) &&
                   Put(task_folder, "QiyeB.DBF", FirmTable(false, false).Build()) &&
                   Put(task_folder, "IndexB.DBF", FirmTable(false, false).Build());
        case 6002:
            return Put(task_folder, "FoxB.DBF", FirmTable(true, false).Build());
        case 6003:
        case 6005:
            return Put(task_folder, "RECB.DBF", Classes(nullptr, "", "", "").Build()) &&
                   Put(task_folder, "GENA.DBF", Business({}).Build());
        case 6004:
            return Put(task_folder, "RECC.DBF", Records6004(false).Build()) &&
                   Put(task_folder, "CMDC.DBF", Fees(false).Build());
        default:
            return false;
    }
}

bool WriteFoxproTaskAnswers(const fs::path& task_folder, int code) {
    switch (code) {
        case 6001: {
            DbfWriter copy({{"企业编号", 'C', 4},
                            {"企业名称", 'C', 20},
                            {"男性职工", 'N', 4},
                            {"女性职工", 'N', 4}});
            for (const Firm& f : Firms()) {
                if (std::stoi(f.men) >= 30) {
                    copy.Record({f.number, f.name, f.men, f.women});
                }
            }
            return Put(task_folder, "WriteB.DBF", Products(true).Build()) &&
                   Put(task_folder, "CopyB.DBF", copy.Build()) &&
                   Put(task_folder, "IndexB.CDX", BuildCompoundIndex({{"NUMBER", "男性职工", ""}}));
        }
        case 6002: {
            DbfWriter structure({{"产品编号", 'C', 12},
                                 {"产品名称", 'C', 20},
                                 DbfWriter::Date("生产日期"),
                                 {"合格率", 'N', 6, 2}});
            const std::string query =
                "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;\r\n"
                "  FROM foxb;\r\n"
                "  WHERE Foxb.女性职工 <= 50;\r\n"
                "  ORDER BY Foxb.女性职工\r\n";
            return Put(task_folder, "STRUB.DBF", structure.Build()) &&
                   Put(task_folder, "FoxB.DBF", FirmTable(true, true).Build()) &&
                   Put(task_folder, "FoxB.CDX",
                       BuildCompoundIndex({{"ZHIGONG", "男性职工", ""}})) &&
                   Put(task_folder, "tb.qpr", plat::text::to_gbk(query));
        }
        case 6003:
            return Put(task_folder, "STRUB.DBF",
                       EmptyTable({{"姓名", 'C', 10},
                                   DbfWriter::Date("工作日期"),
                                   DbfWriter::Logical("是否党员"),
                                   {"基本工资", 'N', 8, 2}})) &&
                   Put(task_folder, "RECB.DBF",
                       Classes("980107", "四年级二班", "李红梅", "41").Build()) &&
                   Put(task_folder, "GENB.DBF", Business({2, 3, 7, 10}).Build());
        case 6004:
            return Put(task_folder, "STRUC.DBF",
                       EmptyTable({{"姓名", 'C', 10},
                                   DbfWriter::Date("入学日期"),
                                   DbfWriter::Logical("是否走读"),
                                   {"学费", 'N', 8, 2}})) &&
                   Put(task_folder, "RECC.DBF", Records6004(true).Build()) &&
                   Put(task_folder, "CMDC.DBF", Fees(true).Build());
        case 6005:
            return Put(task_folder, "STRUB.DBF",
                       EmptyTable({{"姓名", 'C', 12},
                                   DbfWriter::Date("工作日期"),
                                   DbfWriter::Logical("是否结婚"),
                                   {"基本工资", 'N', 8, 2}})) &&
                   Put(task_folder, "RECB.DBF",
                       Classes("070105", "五年级三班", "王晓燕", "50").Build()) &&
                   Put(task_folder, "GENB.DBF", Business({1, 4, 6, 9}).Build());
        default:
            return false;
    }
}

}  // namespace content
