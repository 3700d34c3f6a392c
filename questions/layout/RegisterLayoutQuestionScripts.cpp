// Registration of the layout and template question classes with the question factory.

#include "questions/layout/LayoutQuestionClasses.h"
#include "questions/layout/TemplateQuestionClasses.h"
#include "questions/text/QuestionScripts.h"

void RegisterLayoutQuestionScripts() {
    // The question classes by id range, one range per header that declares them.
    RegisterScriptClassRange<1136, 1272>();  // LayoutQuestionClasses.h
    RegisterScriptClassRange<1273, 1400>();  // TemplateQuestionClasses.h
}
