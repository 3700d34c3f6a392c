#pragma once
// Merges a downloaded progress reply into the catalogue records. Runs on the UI thread, which
// owns the records; nothing is saved here (the records are saved with everything else at exit).
//
// A question takes the server's result only when it ranks higher than its own (none < wrong <
// partial < right), and is then marked changed. A paper of the current subject takes the
// server's result only when the server's is later. Favourites are only ever added.

#include <memory>
#include <vector>

#include "app/ProgressReply.h"

class CKM;
class CTM;

struct ProgressMergeCounts {
    int questions = 0;   // results raised
    int papers = 0;      // paper results replaced
    int favourites = 0;  // questions newly made favourites
};

ProgressMergeCounts MergeProgress(const ProgressReply& reply,
                                  const std::vector<std::unique_ptr<CTM>>& questions,
                                  CKM* current_subject);

// The order of question results: none 0 < wrong 1 < partial 3 < right 4.
int ResultRank(int result);
