/*
 * Reads and edits INI documents held in two forms: a parsed SimpleIni document that answers the
 * lookups, and the raw text that Save writes out. Loading fills both from the same bytes, and each
 * edit must change both, or reads and the saved file would disagree. The stored bytes are GBK;
 * values and names are converted to UTF-8 on the way out, and edits are converted to GBK on the
 * way in. The free functions at the end load a file afresh on every call, so they share no state.
 */
#include "platform/base/IniFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <climits>
#include <optional>

#include "platform/base/AtomicFile.h"
#include "platform/base/IniLines.h"
#include "platform/base/Text.h"

namespace plat {

// The parsed document answers the reads; the file's own text is kept beside it and edited line
// by line, so that a write changes nothing but the line of its key.
struct IniFile::Impl {
    CSimpleIniA ini{false, false, false};  // case-insensitive; not UTF-8, one value a key
    std::string text;                      // the file's bytes with the edits made since
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::Load(const std::filesystem::path& file) {
    impl_->ini.Reset();
    impl_->text.clear();
    std::optional<std::string> text = ReadFile(file);
    // Both forms were emptied above, so a failed read leaves an empty document and not the
    // previous one.
    return text && LoadText(*text);
}

bool IniFile::LoadText(std::string_view gbk_text) {
    impl_->ini.Reset();
    // Deciphered files end with the zero bytes that filled their last block.
    while (!gbk_text.empty() && gbk_text.back() == '\0') {
        gbk_text.remove_suffix(1);
    }
    impl_->text = std::string(gbk_text);
    // SimpleIni reports errors as negative codes, so zero and above count as parsed.
    return impl_->ini.LoadData(gbk_text.data(), gbk_text.size()) >= 0;
}

std::string IniFile::ToText() const {
    return impl_->text;
}

bool IniFile::Save(const std::filesystem::path& file) const {
    return ReplaceFile(file, ToText());
}

namespace {

// Looks a value up and leaves it in GBK. Trimming comes before the quotes are removed and is not
// repeated, so blanks inside quotes survive. Two characters are needed for a pair, so a lone quote
// stays as it is. An empty value still sets *found, which sets it apart from a missing key.
std::string Raw(const CSimpleIniA& ini, std::string_view section, std::string_view key,
                bool* found) {
    const char* v = ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    *found = v != nullptr;
    if (!v) {
        return {};
    }
    std::string s = text::trim(v);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

}  // namespace

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
    bool found = false;
    Raw(impl_->ini, section, key, &found);
    return found;
}

bool IniFile::HasSection(std::string_view section) const {
    return impl_->ini.GetSection(std::string(section).c_str()) != nullptr;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view def,
                               std::size_t max_size) const {
    bool found = false;
    std::string gbk = Raw(impl_->ini, section, key, &found);
    if (!found) {
        // The default is the caller's own UTF-8 text: it comes back as given, unless the buffer
        // is too small for it and it is cut as a value of the file would be.
        if (max_size == 0) {
            return std::string(def);
        }
        gbk = text::to_gbk(def);
        // One byte of the buffer is kept for the terminating zero, hence less than. With max_size
        // 4, the default "中文" takes 4 GBK bytes and does not fit; the cut to 3 bytes then leaves
        // "中", since half a character is never kept.
        if (gbk.size() < max_size) {
            return std::string(def);
        }
    }
    if (max_size > 0) {
        gbk = std::string(text::gbk_prefix(gbk, max_size - 1));
    }
    return text::from_gbk_lossy(gbk);
}

int IniFile::GetInt(std::string_view section, std::string_view key, int def) const {
    bool found = false;
    std::string s = Raw(impl_->ini, section, key, &found);
    return found ? AtoI(s) : def;
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    std::string s = text::to_gbk(section), k = text::to_gbk(key), v = text::to_gbk(value);
    impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str(), nullptr, true);
    // An existing key keeps the file's spelling and gets the new value; a new one goes after its
    // section's last key line, and a missing section is added at the end.
    impl_->text = ini_lines::SetValue(impl_->text, s, k, v);
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
    SetString(section, key, std::to_string(value));
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    std::string s = text::to_gbk(section), k = text::to_gbk(key);
    // The last argument also drops a section left without keys from the parsed document, while the
    // text keeps its header line. HasSection can therefore answer false although the saved file
    // still has the header.
    impl_->ini.Delete(s.c_str(), k.c_str(), true);
    impl_->text = ini_lines::DeleteKey(impl_->text, s, k);
}

std::vector<std::string> IniFile::Sections() const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    // SimpleIni hands the names out in its own sort order; this restores the order of the file.
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names) {
        out.push_back(text::from_gbk_lossy(n.pItem));
    }
    return out;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllKeys(std::string(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names) {
        out.push_back(text::from_gbk_lossy(n.pItem));
    }
    return out;
}

int AtoI(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) {
        ++i;
    }
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Stops at 2147483648, one above INT_MAX, so that a minus sign can still reach INT_MIN and
        // further digits cannot overflow v. "99999999999" ends as 2147483647 and "-99999999999" as
        // -2147483648.
        if (v > static_cast<long long>(INT_MAX) + 1) {
            v = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (neg) {
        v = -v;
    }
    if (v > INT_MAX) {
        v = INT_MAX;
    }
    if (v < INT_MIN) {
        v = INT_MIN;
    }
    return static_cast<int>(v);
}

std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view def, std::size_t max_size) {
    IniFile ini;
    // The result can be ignored: after a failed load the document is empty and the lookup gives
    // def.
    ini.Load(file);
    return ini.GetString(section, key, def, max_size);
}

int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
               int def) {
    IniFile ini;
    ini.Load(file);
    return ini.GetInt(section, key, def);
}

bool WriteIniString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value) {
    IniFile ini;
    // When the file does not exist the edit starts from an empty document, and Save creates the
    // file with this one key.
    ini.Load(file);
    ini.SetString(section, key, value);
    return ini.Save(file);
}

}  // namespace plat
