#pragma once
// Registers every question class (CTM1001 .. CTM1400) with the question factory. The program
// calls it once at start-up, before the first question opens; calling it again is harmless.

void RegisterQuestionScripts();

// The two halves, one per folder of question classes.
void RegisterTextQuestionScripts();    // CTM1001 .. CTM1135
void RegisterLayoutQuestionScripts();  // CTM1136 .. CTM1400
