// Feeds arbitrary bytes to the OOXML reader as a document, a workbook and a presentation, and
// reads every member a grader reads. Seeds: the .docx, .xlsx and .pptx the office makes of the
// office corpus and of the real tasks' answers in office-fixtures/ (soffice --headless
// --convert-to docx office-cases.doc, and so on).

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/office/Error.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Presentation.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Word.h"

using namespace plat::office;

namespace {

// Walks a parsed document, workbook or presentation through its object model and throws the values
// away, since what matters is that each read either returns or throws an office Error. The entry
// point hands the same bytes to the three readers in turn, each through Try, which opens the
// package, runs one ReadAll overload and absorbs that Error. Collections count from 1, as in the
// Office object models.
void ReadAll(const Word::Document& doc) {
    Word::Paragraphs ps = doc.Paragraphs();
    for (int i = 1; i <= ps.Count(); ++i) {
        Word::Range r = ps.Item(i).Range();
        (void)r.Text();
        (void)r.Font();
        (void)r.ParagraphFormat();
        (void)r.Fields().Count();
        (void)r.PageSetup();
    }
    // The range is stretched from the second paragraph to the end of the last, so with 5
    // paragraphs it covers 2 to 5 and the font is asked of text that may be mixed. A document of
    // one paragraph has no Item(2) to start from.
    if (ps.Count() > 1) {
        Word::Range body = ps.Item(2).Range();
        body.SetEnd(ps.Item(ps.Count()).Range().End());
        (void)body.Font();
    }
    for (int t = 1; t <= doc.Tables().Count(); ++t) {
        Word::Table table = doc.Tables().Item(t);
        Word::Cells cells = table.Range().Cells();
        // Word numbers its borders downwards from top, -1, to vertical, -6, so counting up from
        // vertical passes through all six.
        for (int type = Word::wdBorderVertical; type <= Word::wdBorderTop; ++type) {
            (void)table.Borders().Item(type);
        }
        // Cells are taken by their running index over the whole table, while the loops below reach
        // them by row and by column, so all three ways of finding a cell are tried.
        for (int k = 1; k <= cells.Count(); ++k) {
            (void)cells.Item(k).Range().Text();
            (void)cells.Item(k).Range().Cells().Shading();
            (void)cells.Item(k).Borders().Item(Word::wdBorderBottom);
        }
        for (int r = 1; r <= table.Rows().Count(); ++r) {
            (void)table.Rows().Item(r).Cells().Count();
        }
        for (int c = 1; c <= table.Columns().Count(); ++c) {
            (void)table.Columns().Item(c).Cells().Count();
        }
    }
    for (const Word::Section& s : doc.Sections.items()) {
        for (const Word::HeaderFooter& h : s.Headers.items()) {
            (void)h.Range().Text();
            (void)h.Range().Cells().Count();
        }
    }
    for (const Word::Shape& s : doc.Shapes.items()) {
        (void)s.TextFrame.TextRange().Text();
    }
}

void ReadAll(const Spreadsheet::Workbook& book) {
    for (int i = 1; i <= book.Worksheets.Count(); ++i) {
        const Spreadsheet::Worksheet& sheet = book.Worksheets.Item(i);
        // The block is fixed, whatever the sheet holds, so empty cells are read too and the work
        // per sheet stays bounded. J is the tenth column, which matches the 30 by 10 loop below.
        Spreadsheet::CellRange all = sheet.Cells().Range("A1", "J30");
        (void)all.Font();
        (void)all.Interior();
        (void)all.MergeCells();
        (void)all.RowHeight();
        (void)all.Width();
        // Excel numbers the four edges and the two inside borders 7 to 12 without a gap.
        for (int e = Spreadsheet::xlEdgeLeft; e <= Spreadsheet::xlInsideHorizontal; ++e) {
            (void)all.Borders().Item(e);
        }
        for (int r = 1; r <= 30; ++r) {
            for (int c = 1; c <= 10; ++c) {
                (void)sheet.Cells().Item(r, c).Value();
                (void)sheet.Cells().Item(r, c).FormulaR1C1();
                (void)sheet.Cells().Item(r, c).NumberFormatLocal();
            }
        }
        // The pointer is null on a sheet without a chart.
        if (const Spreadsheet::ChartObject* chart = sheet.ChartObjects(1)) {
            for (const Spreadsheet::Series& s : chart->Chart.series.items()) {
                (void)s.Name;
            }
            // An Error from the title is caught here rather than in Try, so that the remaining
            // sheets are still read.
            try {
                (void)chart->Chart.ChartTitle().Characters(1, 20);
            } catch (const Error&) {
            }
        }
    }
}

void ReadAll(const Presentation::Presentation& pres) {
    for (const Presentation::Slide& slide : pres.Slides.items()) {
        for (const Presentation::Shape& s : slide.Shapes.items()) {
            (void)s.TextFrame.TextRange.Text;
        }
        (void)slide.TimeLine.MainSequence.Count();
    }
}

template <typename Read>
void Try(const std::string& bytes, Read read) {
    // Only the office Error is absorbed. Any other exception leaves the entry point and stops the
    // fuzzer as a finding.
    try {
        OoxmlPackage pkg = OoxmlPackage::FromBytes(bytes);
        read(pkg);
    } catch (const Error&) {
        // A damaged file is an Error: that is the expected outcome.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Each call builds its own package from the bytes, so a reader that fails or changes its
    // package does not affect the next. The returned pointer lives until ReadAll has finished.
    Try(bytes, [](OoxmlPackage& p) { ReadAll(*ReadWordDocument(p)); });
    Try(bytes, [](OoxmlPackage& p) { ReadAll(*ReadWorkbook(p)); });
    Try(bytes, [](OoxmlPackage& p) { ReadAll(*ReadPresentation(p)); });
    return 0;
}
