/*
 * Ties each document family to the office's filter names, a file extension and message texts,
 * through fixed tables and switches that hold no state. The converter checks the filter the office
 * detected with IsFilterOfFamily before it converts a learner's file, then stores the result with
 * OoxmlFilter under a name ending in OoxmlExtension. Filter names are compared whole and
 * case-sensitively, so an entry must match the office's spelling exactly.
 */
#include "platform/office/OfficeFilters.h"

#include <algorithm>

namespace plat::office {

namespace {

// Template filters stand beside the document ones, so a template is accepted too; a detected
// filter that is missing here makes the converter refuse the file as the wrong kind.
constexpr std::string_view kWordFilters[] = {
    "MS Word 97",
    "MS Word 97 Vorlage",
    "MS Word 95",
    "MS Word 95 Vorlage",
    "MS WinWord 6.0",
    "MS WinWord 5",
    "MS Word 2003 XML",
    "MS Word 2007 XML",
    "MS Word 2007 XML Template",
    "Office Open XML Text",
    "Office Open XML Text Template",
    "Rich Text Format",
};

constexpr std::string_view kSpreadsheetFilters[] = {
    "MS Excel 97",
    "MS Excel 97 Vorlage/Template",
    "MS Excel 95",
    "MS Excel 95 Vorlage/Template",
    "MS Excel 5.0/95",
    "MS Excel 5.0/95 Vorlage/Template",
    "MS Excel 4.0",
    "MS Excel 4.0 Vorlage/Template",
    "MS Excel 2003 XML",
    "Calc MS Excel 2007 XML",
    "Calc MS Excel 2007 VBA XML",
    "Calc MS Excel 2007 XML Template",
    "Calc Office Open XML",
    "Calc Office Open XML Template",
};

constexpr std::string_view kPresentationFilters[] = {
    "MS PowerPoint 97",
    "MS PowerPoint 97 Vorlage",
    "MS PowerPoint 97 AutoPlay",
    "Impress MS PowerPoint 2007 XML",
    "Impress MS PowerPoint 2007 XML Template",
    "Impress MS PowerPoint 2007 XML AutoPlay",
    "Impress Office Open XML",
    "Impress Office Open XML Template",
    "Impress Office Open XML AutoPlay",
};

template <std::size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view filter) {
    // An empty filter matches no entry; TryJob then reports Failed, which may get a second try,
    // instead of Refused, which does not.
    return std::find(std::begin(list), std::end(list), filter) != std::end(list);
}

}  // namespace

bool IsFilterOfFamily(std::string_view filter, Family family) {
    switch (family) {
        case Family::Word:
            return Contains(kWordFilters, filter);
        case Family::Spreadsheet:
            return Contains(kSpreadsheetFilters, filter);
        case Family::Presentation:
            return Contains(kPresentationFilters, filter);
    }
    return false;
}

// Each name returned here is also in its family's table above, so a file detected under its own
// export filter passes IsFilterOfFamily.
const char* OoxmlFilter(Family family) {
    switch (family) {
        case Family::Word:
            return "MS Word 2007 XML";
        case Family::Spreadsheet:
            return "Calc MS Excel 2007 XML";
        case Family::Presentation:
            return "Impress MS PowerPoint 2007 XML";
    }
    return "";
}

const char* OoxmlExtension(Family family) {
    switch (family) {
        case Family::Word:
            return ".docx";
        case Family::Spreadsheet:
            return ".xlsx";
        case Family::Presentation:
            return ".pptx";
    }
    return "";
}

const char* FormatNoun(Family family) {
    switch (family) {
        case Family::Word:
            return "Word文档";
        case Family::Spreadsheet:
            return "Excel工作簿";
        case Family::Presentation:
            return "PowerPoint演示文稿";
    }
    return "";
}

// StoreAs passes Family::Word whatever it stores, so its failures carry the short text.
std::string CreationFailureText(Family family) {
    if (family == Family::Presentation) {
        return "无法启动PowerPoint分析，请核实系统是否按照Office "
               "PowerPoint模块，如不安装，则无法进行"
               "分析";
    }
    return "创建失败";
}

}  // namespace plat::office
