#pragma once
// The screens' states that tests (and benchmarks) set without the pages that lead to them. Each
// screen names its seam a friend; the program itself never reaches these.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "exam/ExamScreen.h"
#include "practice/PracticeScreen.h"

class CHtmlPopupDlg;
class CTest;

struct ExamScreenSeam {
    static void SetPaper(ExamScreen& exam, CTest* paper) { exam.m_pCurTest = paper; }
    static void SetInExam(ExamScreen& exam, bool running) { exam.m_bInTest = running; }
    static void SetPanel(ExamScreen& exam, CHtmlPopupDlg* panel) { exam.m_pTestPanel = panel; }
    static void SetPanelEnd(ExamScreen& exam, std::int64_t end) { exam.m_tPanelEnd = end; }
    static void SetPanelLeftTime(ExamScreen& exam, std::string text) {
        exam.m_strPanelLeftTime = std::move(text);
    }
    static void RestartLoading(ExamScreen& exam) { exam.m_nLoadTicks = 0; }
    // Runs between a hand-in's error rows and its result rows (what a crash there leaves).
    static void SetBetweenRows(ExamScreen& exam, std::function<void()> hook) {
        exam.m_pfnBetweenRows = std::move(hook);
    }
};

struct PracticeScreenSeam {
    static void SetExerPanel(PracticeScreen& practice, CHtmlPopupDlg* panel) {
        practice.m_pExerPanel = panel;
    }
};
