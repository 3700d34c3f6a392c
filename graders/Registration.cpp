#include "graders/Dispatch.h"
#include "graders/database/FoxproGraders.h"
#include "graders/files/FileGraders.h"
#include "graders/internet/InternetGraders.h"
#include "graders/presentation/PresentationGraders.h"
#include "graders/spreadsheet/ExcelGraders.h"
#include "graders/word/WordGraders.h"

namespace graders {

// One line per family; a family registers each of its codes.
void RegisterBuiltInGraders() {
    files::RegisterGraders();
    internet::RegisterGraders();
    database::RegisterGraders();
    presentation::RegisterGraders();
    spreadsheet::RegisterGraders();
    word::RegisterGraders();
}

}  // namespace graders
