// Registration of the text question classes with the question factory.

#include "questions/text/QuestionScripts.h"
#include "questions/text/TextQuestionClasses.h"

void RegisterTextQuestionScripts() {
    // The question classes by id range, one range per header that declares them.
    RegisterScriptClassRange<1001, 1135>();  // TextQuestionClasses.h
}
