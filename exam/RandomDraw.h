#pragma once
// The draw of a random paper: which questions are candidates, which of them the generator picks,
// and the id the new paper takes. Window-free, so the draw is tested on its own.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/MsvcRand.h"

class CTM;

namespace exam {

inline constexpr int kRandomPaperSize = 40;

// Whether a learner can answer `tm` in an exam, so that the draw may offer it: an operation
// question whose class judges the learner's work (not an empty template, which only shows its
// frames), a choice or fill-in question with its key. A real task is done in the office
// applications under the exam folder and graded only on a real-task paper: never.
bool AnswerableInExam(const CTM& tm);

// The candidates, from the questions of the bank in catalogue order that `answerable` accepts:
// first every question wrong or never done (result below 1), walking the bank from its end;
// while fewer than 40, the partly right ones, again from the end; while still fewer, the rest in
// bank order. The draw's own rule is AnswerableInExam.
std::vector<CTM*> DrawPool(const std::vector<CTM*>& bank,
                           const std::function<bool(const CTM&)>& answerable);

// One draw from `n` left: index (int)((double)(n * r) / 32767.0), n - 1 when r is 32767; -1 when
// there is nothing to draw.
int DrawIndex(int n, plat::MsvcRand& rng);

// Up to `count` questions drawn from `pool` in draw order: each draw takes index
// (int)((double)(n * r) / 32767.0) of the n left (n - 1 when r is 32767) and removes it, so no
// question comes twice; an empty pool ends the draw.
std::vector<CTM*> DrawQuestions(std::vector<CTM*> pool, plat::MsvcRand& rng,
                                int count = kRandomPaperSize);

// The generator's seed for a draw at `now`: its seconds, low 32 bits.
inline std::uint32_t DrawSeed(std::int64_t now) {
    return static_cast<std::uint32_t>(now);
}

// The id of a new random paper: one more than the highest id the subject has used, in its paper
// list and in the rows its attempts and earlier papers left (1 when none). An id is never given
// twice, so a new paper cannot inherit the attempts of a deleted one.
int NextPaperId(const std::vector<int>& used_ids);

}  // namespace exam
