#pragma once
// INI files as the system reads and writes them (cfg.ini, course files, contact.ini).
//
// Sections and keys match without regard to ASCII case; values come back trimmed, with one pair
// of surrounding quotes removed, converted from GBK to UTF-8. A missing file, section or key gives
// the default. Writing changes only the line of the key written, in the system's form
// "Key=Value" (a new line ends with CR LF); every other line of the file keeps its bytes.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Reads the file; false (and an empty document) when it cannot be read.
    bool Load(const std::filesystem::path& file);
    // Parses text held in memory (GBK bytes).
    bool LoadText(std::string_view gbk_text);
    // Writes the document back, replacing the file atomically. False on failure.
    bool Save(const std::filesystem::path& file) const;
    std::string ToText() const;

    bool HasKey(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;

    // The value, or the default (UTF-8, returned as given). With max_size > 0 the result is cut
    // as a buffer of that many bytes would cut it: at most max_size - 1 GBK bytes, never half a
    // character.
    std::string GetString(std::string_view section, std::string_view key, std::string_view def = "",
                          std::size_t max_size = 0) const;
    // Leading blanks, an optional sign and the digits that follow, like atoi; 0 when there are
    // none. The default only when the key is missing.
    int GetInt(std::string_view section, std::string_view key, int def = 0) const;

    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);
    void DeleteKey(std::string_view section, std::string_view key);

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// atoi on a text: leading blanks, sign, digits; 0 when none. Saturates instead of overflowing.
int AtoI(std::string_view s);

// One-call helpers in the manner of the profile functions, on a file path.
std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view def = "",
                          std::size_t max_size = 0);
int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
               int def = 0);
bool WriteIniString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value);

}  // namespace plat
