#pragma once
// Making windows and objects that belong to the current question (Globals::s_pFrameMgr). They
// are destroyed with it. Without a current question nothing is made and the answer is null.

#include <memory>
#include <utility>

#include "app/Globals.h"
#include "engine/CFrameMgr.h"

template <class T, class... Args>
T* NewQuestionWnd(Args&&... args) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    return q != nullptr ? q->NewWnd<T>(std::forward<Args>(args)...) : nullptr;
}

template <class T, class... Args>
T* NewQuestionObject(Args&&... args) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    return q != nullptr ? q->NewObject<T>(std::forward<Args>(args)...) : nullptr;
}
