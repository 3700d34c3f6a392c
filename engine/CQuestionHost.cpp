/*
 * Keeps one program-wide host pointer, null until a host is set; nothing here deletes it.
 */
#include "engine/CQuestionHost.h"

namespace {

CQuestionHost*& Current() {
    static CQuestionHost* host = nullptr;
    return host;
}

}  // namespace

CQuestionHost* CurrentQuestionHost() {
    return Current();
}

void SetCurrentQuestionHost(CQuestionHost* host) {
    Current() = host;
}
