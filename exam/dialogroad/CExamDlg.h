#pragma once
// The paper list page of the dialog road (.test.htm): the subject's papers with their last
// result, the start of a paper (at once or through the login page), the history of every stored
// attempt and the practice over an attempt's wrong questions in the player page.

#include <memory>
#include <string>
#include <vector>

#include "roadkit/RoadPage.h"

class CKM;
class CTest;
class CTestRecord;

namespace exam {

// What the paper list asks of the exam's page windows to start paper `paper`. False when a
// window it needs is missing: the start is given up and the exam lock given back.
class ExamStarter {
public:
    virtual ~ExamStarter() = default;
    virtual bool StartPaper(CTest& paper, bool direct_entry, bool full_screen) = 0;
};

}  // namespace exam

class CExamDlg : public roadkit::RoadPage {
public:
    static constexpr int kTemplateId = 111;

    // `road` and `starter` may be null: reviews and starts then do nothing and keep no lock.
    explicit CExamDlg(roadkit::DialogRoadHost* road = nullptr,
                      exam::ExamStarter* starter = nullptr);
    ~CExamDlg() override;

    void WriteExamListPage();
    void LoadTestRecords();
    void WriteHistoryPage();

    int StartExam(const plat::html::ElementRef& element);
    int OnHist(const plat::html::ElementRef& element);
    int OnCurReview(const plat::html::ElementRef& element);
    int OnReview(const plat::html::ElementRef& element);
    int OnBtnReview();
    int OnBtnHist();
    int OnBtnReturn();
    int OnBtnHelp();

    // The main window's current subject, whose papers the page lists.
    void SetSubject(CKM* km) { m_pCurKM = km; }
    CKM* Subject() const { return m_pCurKM; }
    // Whether a paper starts with help (the page's box; off: strict mode).
    bool ShowsHelp() const { return m_bShowHelp; }
    // The attempts of the paper the history page shows, as LoadTestRecords read them.
    const std::vector<std::unique_ptr<CTestRecord>>& Records() const { return m_arrRecords; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::html::DataExchange& dx) override;

private:
    // Writes `html` to .test.htm and shows it.
    void ShowPage(const std::string& html);
    // The paper at the 1-based position of the element's id: null (with "考试不存在！") outside
    // the list, or (with "考试记录不存在！") without attempts.
    CTest* PaperWithAttempts(const plat::html::ElementRef& element);
    // The player practises `attempt`'s wrong questions and returns to the history page.
    void ReviewAttempt(const CTestRecord* attempt);
    void Tell(const char* text);

    CKM* m_pCurKM = nullptr;
    bool m_bDirectEntry = false;
    bool m_bShowHelp = true;
    bool m_bFullScreen = true;
    int m_nSel = 1;
    std::vector<std::unique_ptr<CTestRecord>> m_arrRecords;
    exam::ExamStarter* m_pStarter;
};
