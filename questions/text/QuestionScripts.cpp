#include "questions/text/QuestionScripts.h"

void RegisterQuestionScripts() {
    RegisterTextQuestionScripts();
    RegisterLayoutQuestionScripts();
}
