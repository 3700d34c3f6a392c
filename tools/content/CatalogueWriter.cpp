#include "tools/content/CatalogueWriter.h"

#include <system_error>

#include "app/DataCipher.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

namespace content {

namespace {

std::string Tag(const char* name, const std::string& value) {
    return std::string("<") + name + ":" + value + ">";
}

std::string Tag(const char* name, int value) {
    return Tag(name, std::to_string(value));
}

}  // namespace

CatalogueWriter& CatalogueWriter::Subject(int id, const std::string& name, int version) {
    return Raw(Tag("type", "km") + Tag("id", id) + Tag("name", name) + Tag("version", version));
}

CatalogueWriter& CatalogueWriter::Chapter(int kmid, int zjid, const std::string& name) {
    m_chapters.emplace_back(zjid, name);
    return Raw(Tag("type", "zj") + Tag("kmid", kmid) + Tag("zjid", zjid) + Tag("name", name));
}

CatalogueWriter& CatalogueWriter::Point(int kmid, int zjid, int id, int require,
                                        const std::string& desc) {
    return Raw(Tag("type", "zsd") + Tag("kmid", kmid) + Tag("zjid", zjid) + Tag("id", id) +
               Tag("require", require) + Tag("desc", desc));
}

CatalogueWriter& CatalogueWriter::Question(const QuestionLine& q) {
    std::string line = Tag("type", "tm") + Tag("tmid", q.tmid);
    if (q.write_leix) {
        line += Tag("leix", q.leix);
    }
    line += Tag("kmid", q.kmid) + Tag("zjid", q.zjid) + Tag("zsdid", q.zsdid) +
            Tag("diff", q.diff) + Tag("disabled", q.enabled) + Tag("jifen", q.jifen) +
            Tag("zsddesc", q.zsddesc) + Tag("tmdesc", q.tmdesc);
    return Raw(line);
}

CatalogueWriter& CatalogueWriter::Objective(const ObjectiveLine& q) {
    return Raw(Tag("type", "wzt") + Tag("tmid", q.tmid) + Tag("leix", q.leix) +
               Tag("kmid", q.kmid) + Tag("zjid", q.zjid) + Tag("zsdid", q.zsdid) +
               Tag("diff", q.diff) + Tag("disabled", q.enabled) + Tag("jifen", q.jifen) +
               Tag("zsddesc", q.zsddesc) + "<tmdesc:" + q.tmdesc + "/tmdesc>" +
               "<opt:" + q.options + "/opt>" + "<ans:" + q.answer + "/ans>" +
               Tag("fscore", q.fscore) + Tag("pscore", q.pscore));
}

CatalogueWriter& CatalogueWriter::Video(int kmid, int zjid, const std::string& file_name,
                                        int length, int jifen, const std::string& desc) {
    return Raw(Tag("type", "video") + Tag("kmid", kmid) + Tag("zjid", zjid) +
               Tag("filename", file_name) + Tag("length", length) + Tag("jifen", jifen) +
               Tag("desc", desc));
}

CatalogueWriter& CatalogueWriter::RealTaskPaper(int kmid, int testid, const std::string& task_file,
                                                const std::string& tms) {
    std::string line =
        Tag("type", "testzt") + Tag("kmid", kmid) + Tag("testid", testid) + Tag("file", task_file);
    if (!tms.empty()) {
        line += Tag("tms", tms);
    }
    return Raw(line);
}

CatalogueWriter& CatalogueWriter::Slot(int kmid, int testid, int index, int tmid, bool refined) {
    return Raw(Tag("type", refined ? "test_v" : "test") + Tag("kmid", kmid) +
               Tag("testid", testid) + Tag("tmindex", index) + Tag("tmid", tmid));
}

CatalogueWriter& CatalogueWriter::Raw(const std::string& line) {
    m_lines.push_back(line);
    return *this;
}

std::string CatalogueWriter::Text() const {
    return plat::JoinCrLf(m_lines);
}

std::string CatalogueWriter::GbkText() const {
    return plat::text::to_gbk(Text());
}

bool CatalogueWriter::WriteEnciphered(const std::filesystem::path& program_folder) const {
    std::error_code ec;
    std::filesystem::create_directories(program_folder / "db", ec);
    auto cipher = MakeDataFileCipher(program_folder);
    return plat::ReplaceFile(program_folder / "db" / "main.dll", cipher->Encrypt(GbkText()));
}

}  // namespace content
