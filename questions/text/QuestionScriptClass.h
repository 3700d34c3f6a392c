#pragma once
// The question classes are named by their question ids (CTM1001 .. CTM1400): each is the table
// interpreter holding its own question's table. QUESTION_SCRIPT_CLASS(1007) declares CTM1007.

#include "engine/CreateQuestion.h"
#include "questions/text/TableQuestion.h"

#include <utility>

// The class of question `id`, as QUESTION_SCRIPT_CLASS declared it.
template <int id>
struct ScriptClassOf;

#define QUESTION_SCRIPT_CLASS(id)          \
    class CTM##id : public TableQuestion { \
    public:                                \
        static constexpr int kId = id;     \
        CTM##id() : TableQuestion(kId) {}  \
    };                                     \
    template <>                            \
    struct ScriptClassOf<id> {             \
        using type = CTM##id;              \
    }

// Registers a question class with the question factory: its instances and its judges.
template <class T>
void RegisterScriptClass() {
    RegisterQuestionClass(
        T::kId, [] { return new T; }, [] { return TableQuestion::Judges(T::kId); });
}

template <int first, int... offsets>
void RegisterScriptClasses(std::integer_sequence<int, offsets...>) {
    (RegisterScriptClass<typename ScriptClassOf<first + offsets>::type>(), ...);
}

// Registers the question classes first .. last; each of them must be declared (an id left out
// of the declarations does not compile).
template <int first, int last>
void RegisterScriptClassRange() {
    static_assert(first <= last);
    RegisterScriptClasses<first>(std::make_integer_sequence<int, last - first + 1>{});
}
