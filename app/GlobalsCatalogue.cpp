#include <cstdlib>
#include <system_error>

#include "app/CKM.h"
#include "app/CTM.h"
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

// Why the deciphered catalogue is not whole text, or empty when it is. Enciphering pads the last
// block with zero bytes, which are dropped here; every line then ends with its line end, and
// holds only text (GBK, tabs and line ends, no other control bytes).
std::string CatalogueDamage(std::string& plain, bool complete) {
    if (!complete) {
        return "its size is not a whole number of blocks";
    }
    const std::size_t end = plain.find_last_not_of('\0');
    plain.resize(end == std::string::npos ? 0 : end + 1);
    if (plain.empty()) {
        return "it holds no text";
    }
    if (plain.back() != '\n') {
        return "its last line is cut short";
    }
    for (unsigned char c : plain) {
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') {
            return "it holds bytes that are not text";
        }
    }
    try {
        (void)plat::text::from_gbk(plain);
    } catch (const plat::text::TextError&) {
        return "it is not GBK text";
    }
    return "";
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
    if (const std::string damage = CatalogueDamage(plain, complete); !damage.empty()) {
        WriteLog("main.dll damaged, not loaded: " + damage);
        ShowCatalogueMessage(
            "题库文件 db\\main.dll 已损坏，无法读取，本次不能练习和考试。"
            "请重新安装本软件，以恢复题库文件；学习记录不受影响。");
        return;
    }
    CatalogueLoader loader(ExamRoot().string());
    for (const std::string& line : plat::SplitLines(plain)) {
        loader.ReadLine(plat::text::from_gbk_lossy(line));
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
