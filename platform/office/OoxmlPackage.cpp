/*
 * Opens a zip held in memory, indexes its entries by name and hands out parts as bytes, XML or
 * relationship maps. Limits are applied twice: to the declared sizes on opening, and to the bytes
 * really unpacked on reading. The running total belongs to the package, so reads change its state
 * even when they return the same part.
 */
#include "platform/office/OoxmlPackage.h"

#include <zip.h>

#include <fstream>
#include <vector>

#include "platform/office/Error.h"

namespace plat::office {

namespace {

const char kDamaged[] = "文件已损坏，无法读取";

[[noreturn]] void Damaged(const std::string& detail) {
    throw Error(ErrorKind::BadFile, std::string(kDamaged) + "（" + detail + "）");
}
[[noreturn]] void OverLimit(const std::string& detail) {
    throw Error(ErrorKind::Limit, "文件超出可读取的大小限制（" + detail + "）");
}

}  // namespace

// The archive reads straight from `bytes`, so both live together on the heap: moving the package
// moves only the pointer, and the buffer keeps its address. The destructor discards the archive
// before `bytes` is destroyed.
struct OoxmlPackage::Zip {
    std::string bytes;
    zip_t* archive = nullptr;
    std::map<std::string, zip_uint64_t> index;  // part name -> entry
    ~Zip() {
        if (archive) {
            zip_discard(archive);
        }
    }
};

// A throw after `m_zip` exists still destroys it, so the error paths need not close an opened
// archive.
OoxmlPackage::OoxmlPackage(std::string bytes, PackageLimits limits)
    : m_zip(std::make_unique<Zip>()), m_limits(limits) {
    m_zip->bytes = std::move(bytes);
    zip_error_t err;
    zip_error_init(&err);
    // The 0 leaves the buffer ours: libzip neither copies nor frees it.
    zip_source_t* src = zip_source_buffer_create(m_zip->bytes.data(), m_zip->bytes.size(), 0, &err);
    if (!src) {
        zip_error_fini(&err);
        Damaged("zip");
    }
    m_zip->archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!m_zip->archive) {
        // The archive takes over the source only when opening succeeds; on failure it must be
        // freed here.
        zip_source_free(src);
        zip_error_fini(&err);
        Damaged("不是 zip 文件");
    }
    zip_error_fini(&err);
    zip_int64_t n = zip_get_num_entries(m_zip->archive, 0);
    if (n < 0) {
        Damaged("zip");
    }
    if (std::size_t(n) > m_limits.maxParts) {
        OverLimit("部件过多");
    }
    zip_uint64_t declared = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip->archive, zip_uint64_t(i), 0, &st) != 0 || !st.name) {
            Damaged("zip 目录");
        }
        if ((st.valid & ZIP_STAT_SIZE) && st.size > m_limits.maxPartBytes) {
            OverLimit("部件过大");
        }
        // An entry without a declared size counts as 0 here; `ReadPart` still limits it by its
        // real bytes.
        declared += (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        if (declared > m_limits.maxTotalBytes) {
            OverLimit("总大小过大");
        }
        // `emplace` keeps the first entry when a name occurs twice.
        m_zip->index.emplace(st.name, zip_uint64_t(i));
    }
}

OoxmlPackage::~OoxmlPackage() = default;
// A moved-from package has a null `m_zip`, so it may only be destroyed or assigned to.
OoxmlPackage::OoxmlPackage(OoxmlPackage&&) noexcept = default;
OoxmlPackage& OoxmlPackage::operator=(OoxmlPackage&&) noexcept = default;

OoxmlPackage OoxmlPackage::FromBytes(std::string bytes, PackageLimits limits) {
    return OoxmlPackage(std::move(bytes), limits);
}

OoxmlPackage OoxmlPackage::FromFile(const std::filesystem::path& file, PackageLimits limits) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        throw Error(ErrorKind::BadFile, "无法打开文件：" + file.filename().string());
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > limits.maxTotalBytes) {
        OverLimit("文件过大");
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), std::streamsize(size))) {
        throw Error(ErrorKind::BadFile, "无法读取文件：" + file.filename().string());
    }
    return OoxmlPackage(std::move(bytes), limits);
}

bool OoxmlPackage::HasPart(const std::string& name) const {
    return m_zip->index.count(name) != 0;
}

std::string OoxmlPackage::ReadPart(const std::string& name) {
    auto it = m_zip->index.find(name);
    if (it == m_zip->index.end()) {
        Damaged("缺少 " + name);
    }
    zip_file_t* f = zip_fopen_index(m_zip->archive, it->second, 0);
    if (!f) {
        Damaged(name);
    }
    std::string out;
    std::vector<char> buf(1 << 16);
    for (;;) {
        zip_int64_t got = zip_fread(f, buf.data(), buf.size());
        if (got < 0) {
            zip_fclose(f);
            Damaged(name);
        }
        if (got == 0) {
            break;
        }
        out.append(buf.data(), std::size_t(got));
        m_totalRead += std::size_t(got);
        // Reading a part again counts again: with the default limits, four reads of a 64 MiB part
        // reach 256 MiB exactly and pass, and the fifth throws at its first block.
        if (out.size() > m_limits.maxPartBytes || m_totalRead > m_limits.maxTotalBytes) {
            zip_fclose(f);
            OverLimit(name);
        }
    }
    if (zip_fclose(f) != 0) {
        Damaged(name);
    }
    return out;
}

std::unique_ptr<pugi::xml_document> OoxmlPackage::ReadXml(const std::string& name) {
    auto doc = std::make_unique<pugi::xml_document>();
    if (!HasPart(name)) {
        return doc;
    }
    std::string text = ReadPart(name);
    // `parse_ws_pcdata_single` keeps white space that is an element's only content, as in `<t>
    // </t>`. `load_buffer` copies the text, so the document outlives `text`.
    pugi::xml_parse_result r =
        doc->load_buffer(text.data(), text.size(),
                         pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!r) {
        Damaged(name + "：" + r.description());
    }
    // Depth, walked without recursion.
    int depth = 0;
    // Starts at the document node, depth 0. In `<a><b>x</b></a>`, `a` is at 1, `b` at 2 and the
    // text at 3, since text nodes count as a level. Climbing back to depth 0 ends the walk.
    pugi::xml_node n = *doc;
    for (;;) {
        if (n.first_child()) {
            n = n.first_child();
            if (++depth > m_limits.maxXmlDepth) {
                OverLimit(name + " 嵌套过深");
            }
            continue;
        }
        while (depth > 0 && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (depth == 0) {
            return doc;
        }
        n = n.next_sibling();
    }
}

// Empty and `.` segments vanish, and `..` at the top is ignored: `../../a.xml` from `word/` gives
// `a.xml`, and `/xl//b.xml` gives `xl/b.xml` whatever the base.
std::string ResolvePartTarget(const std::string& baseFolder, const std::string& target) {
    std::vector<std::string> parts;
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : baseFolder + target;
    std::string cur;
    auto flush = [&] {
        if (cur == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!cur.empty() && cur != ".") {
            parts.push_back(cur);
        }
        cur.clear();
    };
    for (char c : path) {
        if (c == '/') {
            flush();
        } else {
            cur += c;
        }
    }
    // The last segment has no slash after it to trigger this.
    flush();
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i ? "/" : "") + parts[i];
    }
    return out;
}

// For `word/document.xml` this reads `word/_rels/document.xml.rels`, and for an empty name
// `_rels/.rels`, the package's own. A missing file gives an empty map; of two equal ids the later
// wins.
std::map<std::string, std::string> OoxmlPackage::Relationships(const std::string& partName) {
    auto slash = partName.rfind('/');
    std::string folder = slash == std::string::npos ? "" : partName.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? partName : partName.substr(slash + 1);
    std::map<std::string, std::string> out;
    auto doc = ReadXml(folder + "_rels/" + file + ".rels");
    for (pugi::xml_node rel : doc->child("Relationships").children("Relationship")) {
        std::string target = rel.attribute("Target").value();
        if (std::string(rel.attribute("TargetMode").value()) == "External") {
            out[rel.attribute("Id").value()] = target;
        } else {
            out[rel.attribute("Id").value()] = ResolvePartTarget(folder, target);
        }
    }
    return out;
}

}  // namespace plat::office
