/*
 * Connects twenty task codes to the shared Word frame. Each Globals entry point adds only its own
 * code and hands the root to GradeWithOffice, which runs the frame on the office document source.
 * What distinguishes one task from another therefore lies in the item tables looked up by code,
 * not in these functions. RegisterGraders reads the same tables to work out the points it
 * announces with each grader.
 */
#include "graders/word/WordGraders.h"

#include "app/Globals.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"
#include "graders/word/WordFrame.h"

namespace graders::word {

namespace {

// The program's office (or the test's source): one process, started at the first document.
int GradeWithOffice(const std::string& root, int code) {
    // OfficeDocuments() is asked for at each grading, not at registration, so registering the
    // graders needs no document source. RunWordTask always answers 0, so the result is in the
    // items and not in the return value.
    return RunWordTask(root, code, OfficeDocuments());
}

}  // namespace

void RegisterGraders() {
    // Each code must stand beside the entry point that passes the same code on: the points come
    // from the code here, the checks from the code inside the function.
    const std::pair<int, int (*)(std::string)> graders[] = {
        {2001, &Globals::GradeWord2001}, {2002, &Globals::GradeWord2002},
        {2003, &Globals::GradeWord2003}, {2004, &Globals::GradeWord2004},
        {2005, &Globals::GradeWord2005}, {2006, &Globals::GradeWord2006},
        {2007, &Globals::GradeWord2007}, {2008, &Globals::GradeWord2008},
        {2009, &Globals::GradeWord2009}, {2010, &Globals::GradeWord2010},
        {2011, &Globals::GradeWord2011}, {2012, &Globals::GradeWord2012},
        {2013, &Globals::GradeWord2013}, {2014, &Globals::GradeWord2014},
        {2015, &Globals::GradeWord2015}, {2016, &Globals::GradeWord2016},
        {2017, &Globals::GradeWord2017}, {2018, &Globals::GradeWord2018},
        {2019, &Globals::GradeWord2019}, {2020, &Globals::GradeWord2020},
    };
    for (auto [code, grader] : graders) {
        int points = 0;
        // The total is summed from the items, so changing an item's points needs no second edit
        // here; 2002 gives 2 + 1 + 2 + 3 + 4 = 12. The lookup is used without a null test, so a
        // code may be listed above only if it has a row in WordTasks().
        for (const WordItem& item : FindWordTask(code)->items) {
            points += item.points;
        }
        RegisterGrader(code, grader, points);
    }
}

}  // namespace graders::word

int Globals::GradeWord2001(std::string root) {
    return graders::word::GradeWithOffice(root, 2001);
}
int Globals::GradeWord2002(std::string root) {
    return graders::word::GradeWithOffice(root, 2002);
}
int Globals::GradeWord2003(std::string root) {
    return graders::word::GradeWithOffice(root, 2003);
}
int Globals::GradeWord2004(std::string root) {
    return graders::word::GradeWithOffice(root, 2004);
}
int Globals::GradeWord2005(std::string root) {
    return graders::word::GradeWithOffice(root, 2005);
}
int Globals::GradeWord2006(std::string root) {
    return graders::word::GradeWithOffice(root, 2006);
}
int Globals::GradeWord2007(std::string root) {
    return graders::word::GradeWithOffice(root, 2007);
}
int Globals::GradeWord2008(std::string root) {
    return graders::word::GradeWithOffice(root, 2008);
}
int Globals::GradeWord2009(std::string root) {
    return graders::word::GradeWithOffice(root, 2009);
}
int Globals::GradeWord2010(std::string root) {
    return graders::word::GradeWithOffice(root, 2010);
}
int Globals::GradeWord2011(std::string root) {
    return graders::word::GradeWithOffice(root, 2011);
}
int Globals::GradeWord2012(std::string root) {
    return graders::word::GradeWithOffice(root, 2012);
}
int Globals::GradeWord2013(std::string root) {
    return graders::word::GradeWithOffice(root, 2013);
}
int Globals::GradeWord2014(std::string root) {
    return graders::word::GradeWithOffice(root, 2014);
}
int Globals::GradeWord2015(std::string root) {
    return graders::word::GradeWithOffice(root, 2015);
}
int Globals::GradeWord2016(std::string root) {
    return graders::word::GradeWithOffice(root, 2016);
}
int Globals::GradeWord2017(std::string root) {
    return graders::word::GradeWithOffice(root, 2017);
}
int Globals::GradeWord2018(std::string root) {
    return graders::word::GradeWithOffice(root, 2018);
}
int Globals::GradeWord2019(std::string root) {
    return graders::word::GradeWithOffice(root, 2019);
}
int Globals::GradeWord2020(std::string root) {
    return graders::word::GradeWithOffice(root, 2020);
}
