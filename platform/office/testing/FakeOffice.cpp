/*
 * Serves stored documents by path and builds their contents. Each typed open first passes through
 * Open, which logs the path and throws a registered failure, and only then looks in the map for
 * its own type. The building helpers keep table, cell and paragraph numbers in step, so that a
 * cell leads back to its paragraph.
 */
#include "platform/office/testing/FakeOffice.h"

namespace plat::office::testing {

void FakeOffice::Open(const std::filesystem::path& file) {
    // Recorded before the failure check, so opened() also lists attempts that throw.
    m_opened.push_back(file);
    auto it = m_failures.find(file);
    if (it != m_failures.end()) {
        throw it->second;
    }
}

std::unique_ptr<Word::Document> FakeOffice::OpenDocument(const std::filesystem::path& file) {
    Open(file);
    auto it = m_docs.find(file);
    if (it == m_docs.end()) {
        throw Error(ErrorKind::BadFile, "无法打开文件：" + file.filename().string());
    }
    return std::make_unique<Word::Document>(it->second);
}

std::unique_ptr<Spreadsheet::Workbook> FakeOffice::OpenWorkbook(const std::filesystem::path& file) {
    Open(file);
    auto it = m_books.find(file);
    if (it == m_books.end()) {
        throw Error(ErrorKind::BadFile, "无法打开文件：" + file.filename().string());
    }
    return std::make_unique<Spreadsheet::Workbook>(it->second);
}

std::unique_ptr<Presentation::Presentation> FakeOffice::OpenPresentation(
    const std::filesystem::path& file) {
    Open(file);
    auto it = m_presentations.find(file);
    if (it == m_presentations.end()) {
        throw Error(ErrorKind::BadFile, "无法打开文件：" + file.filename().string());
    }
    return std::make_unique<Presentation::Presentation>(it->second);
}

int AddParagraph(Word::Document& doc, const std::string& text, const Word::Font& font,
                 const Word::ParagraphFormat& format) {
    Word::ParagraphData p;
    p.runs.push_back({text, font});
    p.format = format;
    doc.body->paragraphs.push_back(std::move(p));
    return int(doc.body->paragraphs.size());
}

int AddTable(Word::Document& doc, int rows, int columns) {
    Word::TableData t;
    t.rows = rows;
    t.columns = columns;
    int table = int(doc.tables->size()) + 1;
    for (int r = 1; r <= rows; ++r) {
        t.rowHeights.push_back(12);
        for (int c = 1; c <= columns; ++c) {
            Word::CellData cell;
            cell.RowIndex = r;
            cell.ColumnIndex = c;
            // Taken before the push, so the size is the new paragraph's zero-based index: with 3
            // paragraphs present, the first cell gets 3. CellParagraph uses it without subtracting
            // 1.
            cell.firstParagraph = cell.lastParagraph = int(doc.body->paragraphs.size());
            Word::ParagraphData p;
            p.runs.push_back({"", {}});
            p.end = "\r\a";
            p.table = table;
            // This cell is not in t.cells yet, hence the + 1. Numbers run row by row: with 3
            // columns, row 2 column 1 is cell 4.
            p.cell = int(t.cells.size()) + 1;
            doc.body->paragraphs.push_back(std::move(p));
            t.cells.push_back(cell);
        }
    }
    doc.tables->push_back(std::move(t));
    return table;
}

Word::ParagraphData& CellParagraph(Word::Document& doc, int table, int cell) {
    const Word::CellData& c =
        doc.tables->at(std::size_t(table - 1)).cells.at(std::size_t(cell - 1));
    return doc.body->paragraphs.at(std::size_t(c.firstParagraph));
}

void SetCell(Spreadsheet::Worksheet& sheet, int row, int column, const Variant& value,
             const std::string& formulaR1C1, const Spreadsheet::CellFormat* format) {
    Spreadsheet::CellData& c = sheet.data->cells[{row, column}];
    c.value = value;
    c.formulaR1C1 = formulaR1C1;
    // Without a format, c.format keeps its value, so setting a formatted cell again replaces only
    // value and formula.
    if (format) {
        sheet.data->formats.push_back(*format);
        c.format = int(sheet.data->formats.size()) - 1;
    }
}

}  // namespace plat::office::testing
