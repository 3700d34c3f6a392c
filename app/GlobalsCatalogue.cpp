#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CatalogueLoader.h"
#include "app/DataCipher.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

std::vector<std::unique_ptr<CKM>> Globals::s_arrKM;
std::vector<std::unique_ptr<CTM>> Globals::s_arrTM;
CKM* Globals::s_pCurKM = nullptr;
std::function<void(const std::string& text)> Globals::s_pfnCatalogueMessage;

namespace {

namespace fs = std::filesystem;

// Whether a line of the deciphered catalogue (without its line end) is text: GBK, with tabs and
// no other control bytes. Its UTF-8 when it is.
std::optional<std::string> LineText(std::string_view line) {
    for (unsigned char c : line) {
        if (c < 0x20 && c != '\t') {
            return std::nullopt;
        }
    }
    try {
        return plat::text::from_gbk(line);
    } catch (const plat::text::TextError&) {
        return std::nullopt;
    }
}

// What a damaged catalogue's learner is told: what was loaded, the papers left out and that the
// rest is missing.
std::string PartLoadedText(std::size_t questions, const CTM* last,
                           const std::vector<std::string>& papers_left_out) {
    std::string text = "题库文件 db\\main.dll 已损坏，只能读出它前面完整的部分：载入了 " +
                       std::to_string(questions) + " 道题目";
    if (last != nullptr) {
        text += "（最后一道是编号 " + std::to_string(last->m_nID) + " 的题目）";
    }
    if (!papers_left_out.empty()) {
        text += "；";
        for (std::size_t i = 0; i < papers_left_out.size(); ++i) {
            text += (i == 0 ? "" : "、") + papers_left_out[i];
        }
        text += "只读出了部分题目，不作为试卷提供";
    }
    return text +
           "，其后的题目、试卷和视频讲解缺失，缺失的部分不能练习和考试。"
           "请重新安装本软件，以恢复题库文件；学习记录不受影响。";
}

// Takes the papers whose slot lines the damage may have cut out of their subjects; their names.
std::vector<std::string> LeaveOutPapers(const std::vector<CTest*>& papers) {
    std::vector<std::string> names;
    for (auto& km : Globals::s_arrKM) {
        std::erase_if(km->m_arrTest, [&](const std::shared_ptr<CTest>& test) {
            if (std::find(papers.begin(), papers.end(), test.get()) == papers.end()) {
                return false;
            }
            names.push_back(test->m_szName);
            return true;
        });
    }
    return names;
}

}  // namespace

void Globals::ShowCatalogueMessage(const std::string& text) {
    if (s_pfnCatalogueMessage) {
        s_pfnCatalogueMessage(text);
    } else {
        WriteLog(text);
    }
}

// The catalogue is deciphered in memory: no plain copy of it is ever written, and a plain copy
// that an older run left behind (db/main.tmp) is removed unread.
void Globals::LoadKMFromXML() {
    std::error_code ec;
    fs::remove(PathOf("db\\main.tmp"), ec);
    auto enciphered = plat::ReadFile(PathOf("db\\main.dll"));
    if (!enciphered) {
        WriteLog("main.dll 无法打开");
        return;
    }
    bool complete = false;
    std::string plain = MakeDataFileCipher(ExePath())->Decrypt(*enciphered, &complete);
    // Enciphering pads the last block with zero bytes.
    plain.erase(std::min(plain.size(), plain.find_last_not_of('\0') + 1));
    // The whole lines are read up to the first that is cut short (no line end: a file cut in
    // the middle of a line) or is no text (a damaged block); what follows is not read.
    CatalogueLoader loader(ExamRoot().string());
    std::size_t records = 0;  // whole lines of records read
    std::size_t at = 0;
    std::string damage;
    while (at < plain.size()) {
        const std::size_t end = plain.find('\n', at);
        if (end == std::string::npos) {
            damage = "a line cut short";
            break;
        }
        std::string_view line = std::string_view(plain).substr(at, end - at);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::optional<std::string> text = LineText(line);
        if (!text) {
            damage = "a line that is not GBK text";
            break;
        }
        loader.ReadLine(*text);
        // only lines of records count: a stray line end in random bytes makes no catalogue
        records += text->find("<type:") != std::string::npos ? 1 : 0;
        at = end + 1;
    }
    if (damage.empty() && !complete) {
        damage = "a size that is not a whole number of blocks";
    }
    if (records == 0) {
        FreeCatalogue();
        WriteLog("main.dll damaged, not loaded: " + (damage.empty() ? "no text" : damage));
        ShowCatalogueMessage(
            "题库文件 db\\main.dll 已损坏，无法读取，本次不能练习和考试。"
            "请重新安装本软件，以恢复题库文件；学习记录不受影响。");
        return;
    }
    if (!damage.empty()) {
        // The paper whose slots were being read may go on past the damage: a paper with part of
        // its questions is not offered as a paper.
        const std::vector<std::string> left_out = LeaveOutPapers(loader.PapersOfLastLine());
        WriteLog("main.dll damaged: " + damage + " after " + std::to_string(records) +
                 " whole records, " + std::to_string(s_arrTM.size()) + " questions loaded, " +
                 std::to_string(left_out.size()) + " cut papers left out");
        ShowCatalogueMessage(PartLoadedText(
            s_arrTM.size(), s_arrTM.empty() ? nullptr : s_arrTM.back().get(), left_out));
    }
}

void Globals::loadTMPos() {
    auto text = plat::ReadFile(PathOf("db\\tmpos.dat"));
    if (!text) {
        return;
    }
    for (const std::string& line : plat::SplitLines(*text)) {
        std::size_t colon = line.find(':');
        std::size_t comma = line.find(',');
        if (colon == std::string::npos || comma == std::string::npos) {
            continue;
        }
        std::string_view text(line);
        std::int32_t id = CatalogueLoader::Number(text);
        std::int32_t x = CatalogueLoader::Number(text.substr(colon + 1));
        std::int32_t y = CatalogueLoader::Number(text.substr(comma + 1));
        for (auto& tm : s_arrTM) {
            if (tm->m_nID == id) {
                tm->m_nOffsetX = x;
                tm->m_nOffsetY = y;
                break;
            }
        }
    }
}

void Globals::FreeCatalogue() {
    s_pCurKM = nullptr;
    s_arrKM.clear();
    s_arrTM.clear();
}
