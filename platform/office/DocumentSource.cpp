/*
 * Opens office files as object models in two steps: the converter turns the given file into an
 * Office Open XML file, and the reader for that family builds the model from its package. The Read
 * functions do the second step alone, for files already in that format. Errors from either step
 * pass through uncaught.
 */
#include "platform/office/DocumentSource.h"

#include "platform/office/OfficeConverter.h"
#include "platform/office/OoxmlReaders.h"

namespace plat::office {

std::unique_ptr<Word::Document> ReadDocumentFile(const std::filesystem::path& docx) {
    OoxmlPackage package = OoxmlPackage::FromFile(docx);
    return ReadWordDocument(package);
}

std::unique_ptr<Spreadsheet::Workbook> ReadWorkbookFile(const std::filesystem::path& xlsx) {
    OoxmlPackage package = OoxmlPackage::FromFile(xlsx);
    return ReadWorkbook(package);
}

std::unique_ptr<Presentation::Presentation> ReadPresentationFile(
    const std::filesystem::path& pptx) {
    OoxmlPackage package = OoxmlPackage::FromFile(pptx);
    return ReadPresentation(package);
}

std::unique_ptr<Word::Document> OfficeDocumentSource::OpenDocument(
    const std::filesystem::path& file) {
    // The converted path goes straight into the Word reader, so the Family here has to match it.
    return ReadDocumentFile(m_converter.ConvertToOoxml(file, Family::Word));
}

std::unique_ptr<Spreadsheet::Workbook> OfficeDocumentSource::OpenWorkbook(
    const std::filesystem::path& file) {
    return ReadWorkbookFile(m_converter.ConvertToOoxml(file, Family::Spreadsheet));
}

std::unique_ptr<Presentation::Presentation> OfficeDocumentSource::OpenPresentation(
    const std::filesystem::path& file) {
    return ReadPresentationFile(m_converter.ConvertToOoxml(file, Family::Presentation));
}

}  // namespace plat::office
