#pragma once
// The readers that turn an OOXML package into the graders' object model. Each throws Error
// (BadFile, Limit) with a Chinese text for a damaged or hostile file.

#include <filesystem>
#include <memory>

#include "platform/office/OoxmlPackage.h"

namespace plat::office {

namespace Word {
class Document;
}
namespace Spreadsheet {
class Workbook;
}
namespace Presentation {
class Presentation;
}

std::unique_ptr<Word::Document> ReadWordDocument(OoxmlPackage& package);
std::unique_ptr<Spreadsheet::Workbook> ReadWorkbook(OoxmlPackage& package);
std::unique_ptr<Presentation::Presentation> ReadPresentation(OoxmlPackage& package);

}  // namespace plat::office
