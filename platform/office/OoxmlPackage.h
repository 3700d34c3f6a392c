#pragma once
// An OOXML package (.docx, .xlsx, .pptx): a zip of XML parts, read with limits so that a
// hostile file fails at once instead of filling the memory.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace plat::office {

struct PackageLimits {
    std::size_t maxParts = 10000;
    std::size_t maxPartBytes = 64u << 20;    // uncompressed, per part
    std::size_t maxTotalBytes = 256u << 20;  // uncompressed, all parts read together
    int maxXmlDepth = 256;
};

class OoxmlPackage {
public:
    // Throws Error (BadFile, Limit) with a Chinese text.
    static OoxmlPackage FromFile(const std::filesystem::path& file, PackageLimits limits = {});
    static OoxmlPackage FromBytes(std::string bytes, PackageLimits limits = {});
    ~OoxmlPackage();
    OoxmlPackage(OoxmlPackage&&) noexcept;
    OoxmlPackage& operator=(OoxmlPackage&&) noexcept;

    bool HasPart(const std::string& name) const;
    // The part's bytes; throws Error when it is missing, damaged or over a limit.
    std::string ReadPart(const std::string& name);
    // The part parsed as XML (an empty document when the part is missing); throws Error when it
    // is not XML or nests deeper than the limit.
    std::unique_ptr<pugi::xml_document> ReadXml(const std::string& name);
    // The relationships of a part: id -> target part name (resolved against the part's folder;
    // external targets stay as written).
    std::map<std::string, std::string> Relationships(const std::string& partName);

private:
    OoxmlPackage(std::string bytes, PackageLimits limits);
    struct Zip;
    std::unique_ptr<Zip> m_zip;
    PackageLimits m_limits;
    std::size_t m_totalRead = 0;
};

// The folder part of a part name ("word/document.xml" -> "word/"), and a target resolved
// against it ("../media/a.png" from "ppt/slides/" -> "ppt/media/a.png").
std::string ResolvePartTarget(const std::string& baseFolder, const std::string& target);

}  // namespace plat::office
