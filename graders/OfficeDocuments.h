#pragma once
// The office documents the graders read: Globals::s_pOfficeDocuments when a test set it, else
// the program's office (one converter, started at the first document).

#include "platform/office/DocumentSource.h"

namespace graders {

plat::office::DocumentSource& OfficeDocuments();

// From any thread while a grading runs: ends the program's office at once, and every document
// fails as cancelled (ErrorKind::Cancelled) until ResumeOfficeDocuments.
void CancelOfficeDocuments();
void ResumeOfficeDocuments();

// How many times the program's office has failed to start so far (ErrorKind::NotStarted):
// a grading during which it grew has no verdict. From any thread.
unsigned OfficeStartFailures();

}  // namespace graders
