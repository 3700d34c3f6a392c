#include "graders/internet/InternetGraders.h"

namespace graders::internet {

void RegisterGraders() {}

}  // namespace graders::internet
