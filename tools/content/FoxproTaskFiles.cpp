#include "tools/content/FoxproTaskFiles.h"

#include <string>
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
        default:
            return false;
    }
}

}  // namespace content
