#pragma once
// The paper scripts of the whole bank (.mnkc.sql and .mnkc.txt): papers of 40 slots drawn so that
// every question comes once before any comes again, the last paper filled up with questions
// drawn again.

#include <string>
#include <vector>

#include "platform/base/MsvcRand.h"

class CTM;

namespace exam {

struct PaperScripts {
    std::string sql;  // "delete from tb_test;" and one insert per slot
    std::string txt;  // one tagged line per slot
    int papers = 0;
};

// The scripts of `bank` for subject `kmid`: ceil(bank / 40) papers, drawn with `rng`.
PaperScripts MakePaperScripts(const std::vector<CTM*>& bank, int kmid, plat::MsvcRand& rng);

}  // namespace exam
