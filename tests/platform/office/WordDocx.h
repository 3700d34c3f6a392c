#pragma once
// A small .docx built in memory and read as a document, for the reader's tests: `body` is the
// content of w:body before its section properties, `footer` and `header` (optional) the
// content of the section's default footer and header.

#include <memory>
#include <string>

#include "platform/office/OoxmlPackage.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Word.h"
#include "tests/platform/office/ZipBuilder.h"

namespace office_test {

inline const std::string kWordNamespaces =
    R"( xmlns:w="w" xmlns:r="r" xmlns:wp="wp" xmlns:a="a" xmlns:wps="wps")";

inline std::unique_ptr<plat::office::Word::Document> ReadDocx(const std::string& body,
                                                              const std::string& footer = "",
                                                              const std::string& header = "") {
    const std::string& ns = kWordNamespaces;
    ZipBuilder zip;
    std::string sect = "<w:sectPr>";
    std::string rels;
    if (!footer.empty()) {
        sect += R"(<w:footerReference w:type="default" r:id="rIdF"/>)";
        rels += R"(<Relationship Id="rIdF" Target="footer1.xml"/>)";
        zip.Add("word/footer1.xml", "<w:ftr" + ns + ">" + footer + "</w:ftr>");
    }
    if (!header.empty()) {
        sect += R"(<w:headerReference w:type="default" r:id="rIdH"/>)";
        rels += R"(<Relationship Id="rIdH" Target="header1.xml"/>)";
        zip.Add("word/header1.xml", "<w:hdr" + ns + ">" + header + "</w:hdr>");
    }
    sect += R"(<w:pgSz w:w="11906" w:h="16838"/></w:sectPr>)";
    zip.Add("word/document.xml",
            "<w:document" + ns + "><w:body>" + body + sect + "</w:body></w:document>");
    if (!rels.empty()) {
        zip.Add("word/_rels/document.xml.rels", "<Relationships>" + rels + "</Relationships>");
    }
    plat::office::OoxmlPackage pkg = plat::office::OoxmlPackage::FromBytes(zip.Bytes());
    return plat::office::ReadWordDocument(pkg);
}

}  // namespace office_test
