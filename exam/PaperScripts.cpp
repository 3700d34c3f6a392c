/*
 * Draws a whole question bank into numbered papers and writes each drawn slot twice, as an SQL
 * insert and as a tagged text line with the same values.
 */
#include "exam/PaperScripts.h"

#include <cstdio>

#include "app/CTM.h"
#include "exam/RandomDraw.h"

namespace exam {

PaperScripts MakePaperScripts(const std::vector<CTM*>& bank, int kmid, plat::MsvcRand& rng) {
    PaperScripts scripts;
    scripts.sql = "delete from tb_test;\r\n";
    std::vector<CTM*> pool = bank;
    std::vector<CTM*> used;
    const int count = static_cast<int>(bank.size());
    // Rounds up: at 40 slots a paper, 85 questions give (85 + 39) / 40 = 3 papers, the last with 5
    // new questions and 35 repeated.
    scripts.papers = (count + kRandomPaperSize - 1) / kRandomPaperSize;
    for (int p = 1; p <= scripts.papers; ++p) {
        for (int slot = 1; slot <= kRandomPaperSize; ++slot) {
            const int index = DrawIndex(static_cast<int>(pool.size()), rng);
            if (index < 0) {
                break;
            }
            CTM* tm = pool[static_cast<std::size_t>(index)];
            // Erasing keeps the order of the rest, which decides the question that a later index
            // picks.
            pool.erase(pool.begin() + index);
            if (pool.empty()) {
                // Every question came once: they come again, in the order they were drawn.
                pool.swap(used);
                used.clear();
            }
            // Added after the refill, so the question just drawn stays out of the new pool and
            // cannot come twice in a row.
            used.push_back(tm);
            char line[256];
            std::snprintf(line, sizeof line,
                          "insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values "
                          "(%d,%d,%d,%d,1);\r\n",
                          kmid, p, slot, tm->m_nID);
            scripts.sql += line;
            std::snprintf(line, sizeof line,
                          "<type:test><kmid:%d><testid:%d><tmindex:%d ><tmid:%d><jifen:1>\r\n",
                          kmid, p, slot, tm->m_nID);
            scripts.txt += line;
        }
    }
    return scripts;
}

}  // namespace exam
