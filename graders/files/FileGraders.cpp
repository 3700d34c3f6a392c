#include "graders/files/FileGraders.h"

namespace graders::files {

void RegisterGraders() {}

}  // namespace graders::files
