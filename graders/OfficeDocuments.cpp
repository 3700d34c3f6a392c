#include "graders/OfficeDocuments.h"

#include "app/Globals.h"
#include "platform/office/OfficeConverter.h"

plat::office::DocumentSource* Globals::s_pOfficeDocuments = nullptr;

namespace graders {

plat::office::DocumentSource& OfficeDocuments() {
    if (Globals::s_pOfficeDocuments != nullptr) {
        return *Globals::s_pOfficeDocuments;
    }
    static plat::office::OfficeDocumentSource source(plat::office::OfficeConverter::Instance());
    return source;
}

void CancelOfficeDocuments() {
    plat::office::OfficeConverter::Instance().Cancel();
}

void ResumeOfficeDocuments() {
    plat::office::OfficeConverter::Instance().Resume();
}

unsigned OfficeStartFailures() {
    return plat::office::OfficeConverter::Instance().StartFailures();
}

}  // namespace graders
