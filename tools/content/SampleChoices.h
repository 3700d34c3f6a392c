#pragma once
// The sample's choice and fill-in questions: their catalogue lines, and the answer and its reason
// their lessons give.

#include <span>

#include "tools/content/CatalogueWriter.h"

namespace content {

struct SampleChoice {
    int tmid;
    int leix;  // 1 single choice, 2 multiple choice, 3 fill-in
    int zjid;
    int zsdid;
    const char* text;
    const char* options;  // separated by "&nbsp;"
    const char* answer;   // option numbers, or the blanks separated by "&nbsp;"
    const char* reason;   // why the answer is right, as the lesson says it
};

std::span<const SampleChoice> SampleChoices();

// The question's catalogue line.
ObjectiveLine ChoiceLine(const SampleChoice& choice);

}  // namespace content
