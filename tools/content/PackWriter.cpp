#include "tools/content/PackWriter.h"

#include <algorithm>
#include <system_error>

#include "app/CExtractFiles.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

namespace content {

PackEntry PackEntry::File(std::string name, std::string data) {
    return PackEntry{std::move(name), std::move(data), {}, false};
}

PackEntry PackEntry::Folder(std::string name, std::vector<PackEntry> children) {
    return PackEntry{std::move(name), {}, std::move(children), true};
}

PackWriter& PackWriter::Add(PackEntry entry) {
    m_entries.push_back(std::move(entry));
    return *this;
}

PackWriter& PackWriter::AddFile(std::string name, std::string data) {
    return Add(PackEntry::File(std::move(name), std::move(data)));
}

namespace {

bool ReadTree(const std::filesystem::path& folder, std::vector<PackEntry>& out) {
    std::error_code ec;
    std::vector<std::filesystem::path> items;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        items.push_back(it->path());
    }
    if (ec) {
        return false;
    }
    std::sort(items.begin(), items.end());
    for (const auto& item : items) {
        std::string name = item.filename().string();
        if (std::filesystem::is_directory(item, ec)) {
            PackEntry entry = PackEntry::Folder(name, {});
            if (!ReadTree(item, entry.children)) {
                return false;
            }
            out.push_back(std::move(entry));
        } else {
            auto data = plat::ReadFile(item);
            if (!data) {
                return false;
            }
            out.push_back(PackEntry::File(name, std::move(*data)));
        }
    }
    return true;
}

}  // namespace

bool PackWriter::AddFolderTree(const std::filesystem::path& folder) {
    return ReadTree(folder, m_entries);
}

PackWriter& PackWriter::Marker(int which) {
    m_marker = which == 1 ? 1 : 0;
    return *this;
}

PackWriter& PackWriter::BaseShift(std::int32_t shift) {
    m_shift = shift;
    return *this;
}

void PackWriter::PutInt32(std::string& out, std::int32_t value) {
    auto raw = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
    }
}

void PackWriter::PutCountedText(std::string& out, const std::string& bytes) {
    out += bytes;
    PutInt32(out, static_cast<std::int32_t>(bytes.size()));
}

void PackWriter::AppendList(std::string& out, const std::vector<PackEntry>& entries) const {
    struct Placed {
        std::int32_t offset;
        std::int32_t size;
    };
    std::vector<Placed> placed;
    for (const PackEntry& entry : entries) {
        auto start = static_cast<std::int32_t>(out.size());
        if (entry.folder) {
            AppendList(out, entry.children);
        } else {
            out += entry.data;
        }
        placed.push_back({start, static_cast<std::int32_t>(out.size()) - start});
    }
    // Entry 0 lies directly in front of the base offset, so the list is written last to first.
    for (std::size_t i = entries.size(); i-- > 0;) {
        PutInt32(out, placed[i].offset - m_shift);
        PutInt32(out, placed[i].size);
        out.push_back(static_cast<char>(entries[i].folder ? 0x80 : 0x00));
        PutCountedText(out, plat::text::to_gbk(entries[i].name));
    }
    PutInt32(out, m_shift);
    PutInt32(out, static_cast<std::int32_t>(entries.size()));
}

std::string PackWriter::Build() const {
    std::string out;
    AppendList(out, m_entries);
    PutCountedText(out, kPackMarkers[m_marker]);
    return out;
}

bool PackWriter::Write(const std::filesystem::path& file) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, Build());
}

}  // namespace content
