/*
 * Answers questions about a document through small handles that hold shared pointers to a story
 * and its tables plus a few index numbers, and look the data up when asked. Control runs from the
 * document to its paragraphs and tables, from tables through rows and columns to cells, and from a
 * cell back to a range of paragraphs. Stretches are kept as 0-based inclusive bounds, where a last
 * one below the first means empty, while the Item lookups of paragraphs, cells, rows and columns
 * count from 1. Bounds are fixed when a handle is made, so paragraphs added to a story later lie
 * outside it.
 */
#include "platform/office/Word.h"

#include <algorithm>

namespace plat::office::Word {

namespace {

using Tables = std::shared_ptr<const std::vector<TableData>>;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte Chinese
// character followed by "a" counts 2, not 4.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

// The end mark counts as text: "ab" closed by "\r" is 3 long, and in the last paragraph of a cell,
// closed by "\r\a", it is 4.
int ParagraphLength(const ParagraphData& p) {
    int n = CodePoints(p.end);
    for (const TextRun& r : p.runs) {
        n += CodePoints(r.text);
    }
    return n;
}

// Folds one property over the paragraphs and returns `mixed` at the first value that differs from
// the first one. An empty list gives T{}, which is 0 for an int, not `mixed`.
template <typename T, typename Get>
T Merge(const std::vector<const ParagraphData*>& ps, Get get, T mixed) {
    bool first = true;
    T value{};
    for (const ParagraphData* p : ps) {
        T v = get(*p);
        if (first) {
            value = v;
            first = false;
        } else if (!(v == value)) {
            return mixed;
        }
    }
    return value;
}

// Takes a 1-based table number. The null check matters because headers, footers and text boxes
// build their ranges with no tables at all.
const TableData& TableAt(const Tables& tables, int index) {
    if (!tables || index < 1 || index > int(tables->size())) {
        ThrowMissing("表格", index);
    }
    return (*tables)[index - 1];
}

// A stretch of paragraphs that its story does not hold: a model filled out of step, which
// the graders meet as a failed read.
void CheckStretch(const std::shared_ptr<const Story>& story, int first, int last) {
    // A null story counts as one with no paragraphs, so only the empty stretch 0..-1 passes for
    // it.
    int size = story ? int(story->paragraphs.size()) : 0;
    // last == first - 1 is the allowed empty stretch. In a story of 3 paragraphs 0..2 and 3..2
    // pass, while 1..3 fails and is reported as paragraph 4, counted from 1.
    if (first < 0 || last < first - 1 || last >= size) {
        ThrowMissing("段落", (first < 0 || first >= size ? first : last) + 1);
    }
}

}  // namespace

// The border constants run from -1 to -6 and map to slots 0 to 5: wdBorderBottom, -3, is slot 2.
const Border& Borders::Item(int type) const {
    if (type > -1 || type < -6) {
        ThrowMissing("边框", type);
    }
    return m_items[-type - 1];
}
Border& Borders::Item(int type) {
    // Reuses the range check of the const overload. Casting the const away is valid because this
    // overload runs only on a non-const object.
    return const_cast<Border&>(static_cast<const Borders&>(*this).Item(type));
}

// --- Range -------------------------------------------------------------------------------

Range::Range(std::shared_ptr<const Story> story, Tables tables, int first, int last)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_first(first), m_last(last) {
    // Checks the members, not the parameters: `story` has been moved from by now and would look
    // like an empty story.
    CheckStretch(m_story, m_first, m_last);
}

// End marks are part of the text, so a range over one table cell ends in "\r\a" and callers that
// compare the words alone have to strip it.
std::string Range::Text() const {
    std::string out;
    for (int i = m_first; i <= m_last; ++i) {
        const ParagraphData& p = m_story->paragraphs[i];
        for (const TextRun& r : p.runs) {
            out += r.text;
        }
        out += p.end;
    }
    return out;
}

// Works in two passes: the first settles the name from the CJK runs, the second merges all the
// other properties over every run with text. An empty range returns the default Font.
Word::Font Range::Font() const {
    // A range with CJK text is named for the East Asian font of that text: the Latin pieces
    // between its characters do not make the name mixed.
    bool farEast = false;
    for (int i = m_first; i <= m_last; ++i) {
        for (const TextRun& r : m_story->paragraphs[i].runs) {
            // Empty runs do not count, so a CJK run without text cannot switch the whole range to
            // East Asian naming.
            farEast = farEast || (r.farEast && !r.text.empty());
        }
    }
    std::string name;
    bool named = false, mixedName = false;
    for (int i = m_first; i <= m_last && farEast; ++i) {
        for (const TextRun& r : m_story->paragraphs[i].runs) {
            if (!r.farEast || r.text.empty()) {
                continue;
            }
            if (!named) {
                name = r.font.Name;
                named = true;
            } else if (r.font.Name != name) {
                mixedName = true;
            }
        }
    }
    bool first = true;
    Word::Font f;
    // The first font is taken whole and later ones only knock out what differs. A property once
    // set to wdUndefined stays so, as a real value will not equal it. The float cast loses
    // nothing, since 9999999 is below 2^24.
    auto merge = [&](const Word::Font& r) {
        if (first) {
            f = r;
            first = false;
            return;
        }
        if (r.Name != f.Name) {
            f.Name.clear();
        }
        if (r.Size != f.Size) {
            f.Size = float(wdUndefined);
        }
        if (r.Bold != f.Bold) {
            f.Bold = wdUndefined;
        }
        if (r.Italic != f.Italic) {
            f.Italic = wdUndefined;
        }
        if (r.Color != f.Color) {
            f.Color = wdUndefined;
        }
    };
    for (int i = m_first; i <= m_last; ++i) {
        const ParagraphData& p = m_story->paragraphs[i];
        bool any = false;
        for (const TextRun& r : p.runs) {
            if (!r.text.empty()) {
                merge(r.font);
                any = true;
            }
        }
        // A paragraph without text still speaks for its font through its first run, where the
        // reader stores the font of the paragraph mark. Without this a range of blank paragraphs
        // would report the defaults.
        if (!any && !p.runs.empty()) {
            merge(p.runs.front().font);
        }
    }
    // Overrides the name merged above, which the Latin runs may have cleared.
    if (farEast) {
        f.Name = mixedName ? "" : name;
    }
    return f;
}

// Starts from the first paragraph's format and marks each property by itself, so paragraphs that
// differ in indent alone still report their shared alignment. An empty range gives the default
// format.
Word::ParagraphFormat Range::ParagraphFormat() const {
    Word::ParagraphFormat f;
    bool first = true;
    for (int i = m_first; i <= m_last; ++i) {
        const Word::ParagraphFormat& p = m_story->paragraphs[i].format;
        if (first) {
            f = p;
            first = false;
            continue;
        }
        auto m = [](auto& into, auto v) {
            if (into != v) {
                // `into + 0` turns the reference into a plain int or float type, so one lambda
                // serves both kinds of member.
                into = decltype(into + 0)(wdUndefined);
            }
        };
        m(f.Alignment, p.Alignment);
        m(f.FirstLineIndent, p.FirstLineIndent);
        m(f.LeftIndent, p.LeftIndent);
        m(f.LineSpacing, p.LineSpacing);
        m(f.CharacterUnitFirstLineIndent, p.CharacterUnitFirstLineIndent);
        m(f.LineUnitBefore, p.LineUnitBefore);
        m(f.LineUnitAfter, p.LineUnitAfter);
    }
    return f;
}

Word::Paragraphs Range::Paragraphs() const {
    return {m_story, m_tables, m_first, m_last};
}

// Takes the table of the first paragraph that lies in one and ignores paragraphs of other tables.
// A range outside tables gives an empty list with table number 0.
Word::Cells Range::Cells() const {
    std::vector<int> cells;
    int table = 0;
    for (int i = m_first; i <= m_last; ++i) {
        const ParagraphData& p = m_story->paragraphs[i];
        if (p.table == 0) {
            continue;
        }
        if (table == 0) {
            table = p.table;
            // The cells of this story's own tables only.
            TableAt(m_tables, table);
        }
        // Paragraphs of one cell follow each other, so comparing with the last number is enough to
        // list a cell once: cells 1, 1, 2 give 1, 2.
        if (p.table == table && (cells.empty() || cells.back() != p.cell)) {
            cells.push_back(p.cell);
        }
    }
    return {m_story, m_tables, table, std::move(cells)};
}

Collection<Field> Range::Fields() const {
    Collection<Field> out("域");
    for (int i = m_first; i <= m_last; ++i) {
        for (const Field& f : m_story->paragraphs[i].fields) {
            out.Add(f);
        }
    }
    return out;
}

RangePageSetup Range::PageSetup() const {
    std::vector<const ParagraphData*> ps;
    for (int i = m_first; i <= m_last; ++i) {
        // The pointers lead into the story and serve only for the merge below.
        ps.push_back(&m_story->paragraphs[i]);
    }
    RangePageSetup s;
    s.TextColumns.Count = Merge<int>(
        ps, [](const ParagraphData& p) { return p.textColumns; }, wdUndefined);
    return s;
}

// Adds up all paragraphs before the range on each call, so the cost grows with the place in the
// story. After a first paragraph "ab\r" the second one starts at 3.
int Range::Start() const {
    int pos = 0;
    for (int i = 0; i < m_first; ++i) {
        pos += ParagraphLength(m_story->paragraphs[i]);
    }
    return pos;
}

int Range::End() const {
    int pos = Start();
    for (int i = m_first; i <= m_last; ++i) {
        pos += ParagraphLength(m_story->paragraphs[i]);
    }
    return pos;
}

// Moves the end to a whole paragraph. With two paragraphs of length 3, position 3 keeps the first
// only, while 4 takes in the second whole and End() then answers 6.
void Range::SetEnd(int position) {
    int pos = 0;
    // Stays in force when the position is 0 or negative and the loop stops at once, which leaves
    // the range empty.
    int last = m_first - 1;
    for (int i = 0; i < int(m_story->paragraphs.size()); ++i) {
        if (pos >= position) {
            break;
        }
        pos += ParagraphLength(m_story->paragraphs[i]);
        last = i;
    }
    // A position at or before the start would put the end in front of the range; the limit makes
    // it the one allowed empty form.
    m_last = std::max(last, m_first - 1);
}

// --- Paragraphs ------------------------------------------------------------------------------

Paragraph::Paragraph(std::shared_ptr<const Story> story, Tables tables, int index)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_index(index) {
    // First and last are the same here, so the empty form cannot pass and the paragraph has to
    // exist.
    CheckStretch(m_story, m_index, m_index);
}

Word::Range Paragraph::Range() const {
    return {m_story, m_tables, m_index, m_index};
}

Paragraphs::Paragraphs(std::shared_ptr<const Story> story, Tables tables, int first, int last)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_first(first), m_last(last) {
    CheckStretch(m_story, m_first, m_last);
}

int Paragraphs::Count() const {
    return std::max(0, m_last - m_first + 1);
}

Paragraph Paragraphs::Item(int index) const {
    if (index < 1 || index > Count()) {
        ThrowMissing("段落", index);
    }
    // For a stretch that begins at paragraph 4 of the story, Item(1) is paragraph 4 and Item(3) is
    // paragraph 6.
    return {m_story, m_tables, m_first + index - 1};
}

int Paragraphs::Alignment() const {
    // Borrows the range's merge, so differing paragraphs give wdUndefined and an empty stretch
    // gives the default, left.
    return Word::Range(m_story, m_tables, m_first, m_last).ParagraphFormat().Alignment;
}

// --- Cells ---------------------------------------------------------------------------------

Cell::Cell(std::shared_ptr<const Story> story, Tables tables, int table, int cell)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_table(table), m_cell(cell) {}

// The constructor checks nothing, so a bad table or cell number shows up here, at the first read.
// The reference points into the shared table data and not into this handle.
const CellData& Cell::data() const {
    const TableData& t = TableAt(m_tables, m_table);
    if (m_cell < 1 || m_cell > int(t.cells.size())) {
        ThrowMissing("单元格", m_cell);
    }
    return t.cells[m_cell - 1];
}

Word::Range Cell::Range() const {
    const CellData& c = data();
    return {m_story, m_tables, c.firstParagraph, c.lastParagraph};  // checked against the story
}

Cells::Cells(std::shared_ptr<const Story> story, Tables tables, int table, std::vector<int> cells)
    : m_story(std::move(story)),
      m_tables(std::move(tables)),
      m_table(table),
      m_cells(std::move(cells)) {
    // Numbers are checked once here, and the merging methods below then index without a check. An
    // empty list skips the table lookup because its table number may be 0.
    if (!m_cells.empty()) {
        const TableData& t = TableAt(m_tables, m_table);
        for (int c : m_cells) {
            if (c < 1 || c > int(t.cells.size())) {
                ThrowMissing("单元格", c);
            }
        }
    }
}

Cell Cells::Item(int index) const {
    if (index < 1 || index > Count()) {
        ThrowMissing("单元格", index);
    }
    return {m_story, m_tables, m_table, m_cells[index - 1]};
}

int Cells::VerticalAlignment() const {
    // Stays for an empty list, which therefore reads the same as cells that differ.
    int v = wdUndefined;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        int a = TableAt(m_tables, m_table).cells[m_cells[i] - 1].VerticalAlignment;
        if (i == 0) {
            v = a;
        } else if (a != v) {
            return wdUndefined;
        }
    }
    return v;
}

Word::Shading Cells::Shading() const {
    Word::Shading s{wdUndefined};
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        int c = TableAt(m_tables, m_table).cells[m_cells[i] - 1].Shading.BackgroundPatternColor;
        if (i == 0) {
            s.BackgroundPatternColor = c;
        } else if (c != s.BackgroundPatternColor) {
            return {wdUndefined};
        }
    }
    return s;
}

// --- Tables --------------------------------------------------------------------------------

Table::Table(std::shared_ptr<const Story> story, Tables tables, int index)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_index(index) {}

Word::Rows Table::Rows() const {
    return {m_story, m_tables, m_index};
}
Word::Columns Table::Columns() const {
    return {m_story, m_tables, m_index};
}
const Word::Borders& Table::Borders() const {
    return TableAt(m_tables, m_index).borders;
}
// Relies on the cells being in document order: the first one's start and the last one's end then
// enclose the whole table. A table without cells gives the empty stretch.
Word::Range Table::Range() const {
    const TableData& t = TableAt(m_tables, m_index);
    if (t.cells.empty()) {
        return {m_story, m_tables, 0, -1};
    }
    return {m_story, m_tables, t.cells.front().firstParagraph, t.cells.back().lastParagraph};
}

Rows::Rows(std::shared_ptr<const Story> story, Tables tables, int index)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_index(index) {}

int Rows::Count() const {
    return TableAt(m_tables, m_index).rows;
}
int Rows::Alignment() const {
    return TableAt(m_tables, m_index).rowAlignment;
}
// Searches by RowIndex, since merged cells make rows uneven and a cell's number cannot be computed
// from its row. A row made only of continued merges has no cells, which is allowed.
Row Rows::Item(int row) const {
    const TableData& t = TableAt(m_tables, m_index);
    if (row < 1 || row > t.rows) {
        ThrowMissing("行", row);
    }
    std::vector<int> cells;
    for (std::size_t i = 0; i < t.cells.size(); ++i) {
        if (t.cells[i].RowIndex == row) {
            cells.push_back(int(i) + 1);
        }
    }
    // A table filled with fewer heights than rows reads 0 for the rest.
    float h = row <= int(t.rowHeights.size()) ? t.rowHeights[row - 1] : 0;
    return {h, Word::Cells(m_story, m_tables, m_index, std::move(cells))};
}

Columns::Columns(std::shared_ptr<const Story> story, Tables tables, int index)
    : m_story(std::move(story)), m_tables(std::move(tables)), m_index(index) {}

int Columns::Count() const {
    return TableAt(m_tables, m_index).columns;
}
// A column here is the cells with the same ColumnIndex, their place within their own row. Where
// cells span several grid columns, these need not stand under one another.
Column Columns::Item(int column) const {
    const TableData& t = TableAt(m_tables, m_index);
    if (column < 1 || column > t.columns) {
        ThrowMissing("列", column);
    }
    std::vector<int> cells;
    for (std::size_t i = 0; i < t.cells.size(); ++i) {
        if (t.cells[i].ColumnIndex == column) {
            cells.push_back(int(i) + 1);
        }
    }
    return Column(Word::Cells(m_story, m_tables, m_index, std::move(cells)));
}

// --- Document ------------------------------------------------------------------------------

Document::Document() = default;

Word::Paragraphs Document::Paragraphs() const {
    // An empty body gives 0..-1, the empty stretch.
    return {body, tables, 0, int(body->paragraphs.size()) - 1};
}

Collection<Table> Document::Tables() const {
    Collection<Table> out("表格");
    for (std::size_t i = 0; i < tables->size(); ++i) {
        // Each call builds new handles, but all share the document's body and tables, so nothing
        // is copied but pointers and the 1-based number.
        out.Add(Table(body, tables, int(i) + 1));
    }
    return out;
}

}  // namespace plat::office::Word
