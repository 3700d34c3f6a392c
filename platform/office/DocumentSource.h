#pragma once
// Where the graders get a learner's document from: the office converts it to Office Open XML
// and the reader answers the object model. Grader tests put the in-memory fake
// (platform/office/testing/FakeOffice.h) in its place.

#include <filesystem>
#include <memory>

#include "platform/office/Presentation.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Word.h"

namespace plat::office {

class OfficeConverter;

class DocumentSource {
public:
    virtual ~DocumentSource() = default;
    // Each throws Error with a Chinese text when the file cannot be opened or read.
    virtual std::unique_ptr<Word::Document> OpenDocument(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<Spreadsheet::Workbook> OpenWorkbook(
        const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<Presentation::Presentation> OpenPresentation(
        const std::filesystem::path& file) = 0;
};

// The real source: LibreOffice converts, the OOXML reader reads.
class OfficeDocumentSource : public DocumentSource {
public:
    explicit OfficeDocumentSource(OfficeConverter& converter) : m_converter(converter) {}
    std::unique_ptr<Word::Document> OpenDocument(const std::filesystem::path& file) override;
    std::unique_ptr<Spreadsheet::Workbook> OpenWorkbook(const std::filesystem::path& file) override;
    std::unique_ptr<Presentation::Presentation> OpenPresentation(
        const std::filesystem::path& file) override;

private:
    OfficeConverter& m_converter;
};

// The reader alone, on an Office Open XML file (.docx, .xlsx, .pptx).
std::unique_ptr<Word::Document> ReadDocumentFile(const std::filesystem::path& docx);
std::unique_ptr<Spreadsheet::Workbook> ReadWorkbookFile(const std::filesystem::path& xlsx);
std::unique_ptr<Presentation::Presentation> ReadPresentationFile(const std::filesystem::path& pptx);

}  // namespace plat::office
