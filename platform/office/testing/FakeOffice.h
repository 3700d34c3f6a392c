#pragma once
// The in-memory stand-in for the office in grader tests: documents that the test fills, handed
// out by path, and paths whose opening fails. Helpers fill the common shapes of a document.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/office/DocumentSource.h"
#include "platform/office/Error.h"

namespace plat::office::testing {

class FakeOffice : public DocumentSource {
public:
    // The document that opening `file` gives (a copy that shares the test's paragraphs and
    // tables, so the test can still change them).
    void Put(const std::filesystem::path& file, const Word::Document& doc) { m_docs[file] = doc; }
    void Put(const std::filesystem::path& file, const Spreadsheet::Workbook& book) {
        m_books[file] = book;
    }
    void Put(const std::filesystem::path& file, const Presentation::Presentation& p) {
        m_presentations[file] = p;
    }
    // Opening `file` raises this error (a damaged file, a time-out, no office).
    void FailOpen(const std::filesystem::path& file, Error error) {
        m_failures.insert_or_assign(file, std::move(error));
    }
    // The files opened so far, in order.
    const std::vector<std::filesystem::path>& opened() const { return m_opened; }

    std::unique_ptr<Word::Document> OpenDocument(const std::filesystem::path& file) override;
    std::unique_ptr<Spreadsheet::Workbook> OpenWorkbook(const std::filesystem::path& file) override;
    std::unique_ptr<Presentation::Presentation> OpenPresentation(
        const std::filesystem::path& file) override;

private:
    void Open(const std::filesystem::path& file);
    std::map<std::filesystem::path, Word::Document> m_docs;
    std::map<std::filesystem::path, Spreadsheet::Workbook> m_books;
    std::map<std::filesystem::path, Presentation::Presentation> m_presentations;
    std::map<std::filesystem::path, Error> m_failures;
    std::vector<std::filesystem::path> m_opened;
};

// Appends a body paragraph of one run; returns its 1-based number.
int AddParagraph(Word::Document& doc, const std::string& text, const Word::Font& font = {},
                 const Word::ParagraphFormat& format = {});
// Appends a rows x columns table of empty cells (each one paragraph); returns its index.
int AddTable(Word::Document& doc, int rows, int columns);
// The stored paragraph behind a cell of a table, to set its text or format.
Word::ParagraphData& CellParagraph(Word::Document& doc, int table, int cell);
// Sets a cell's value (and optional R1C1 formula and format) on a worksheet.
void SetCell(Spreadsheet::Worksheet& sheet, int row, int column, const Variant& value,
             const std::string& formulaR1C1 = "", const Spreadsheet::CellFormat* format = nullptr);

}  // namespace plat::office::testing
