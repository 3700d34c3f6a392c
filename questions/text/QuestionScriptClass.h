#pragma once
// The question classes are named by their question ids (CTM1001 .. CTM1400): each is the table
// interpreter holding its own question's table. QUESTION_SCRIPT_CLASS(1007) declares CTM1007.

#include "engine/CreateQuestion.h"
#include "questions/text/TableQuestion.h"

#define QUESTION_SCRIPT_CLASS(id)          \
    class CTM##id : public TableQuestion { \
    public:                                \
        static constexpr int kId = id;     \
        CTM##id() : TableQuestion(kId) {}  \
    }

// Registers a question class with the question factory: its instances and its judges.
template <class T>
void RegisterScriptClass() {
    RegisterQuestionClass(
        T::kId, [] { return new T; }, [] { return TableQuestion::Judges(T::kId); });
}
