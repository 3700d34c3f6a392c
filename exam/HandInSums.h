#pragma once
// The sums of an operation paper's hand-in: which slots count as done, the score shown and
// stored, the wrong questions and the grid's cells. Window-free; the score page writes what it
// says (ExamScreenScore.cpp).

#include <cstdint>
#include <string>
#include <vector>

class CTest;

namespace exam {

enum class Cell {
    Done,     // green: the question leaves the error book
    NotDone,  // red: the question enters the error book
    Missing,  // red, but no question record: the error book is left alone
};

struct HandInSums {
    int slots = 0;             // the paper's real slot count
    int done = 0;              // D; 0 when the answer was viewed
    int stored = 0;            // D x 100 / slots, the remainder dropped
    double shown = 0;          // the score line's figure: the stored score, so the page, the
                               // history, the statistics and the records show one number
    std::vector<int> wrong;    // question ids not done, in paper order
    std::vector<int> missing;  // question ids of slots without a record, in paper order
    std::vector<Cell> cells;   // one per slot, in paper order
};

// Sums the paper as it stands after the exam: a slot's question is done when its
// m_bDoneInTest is above 0. With the answer viewed the done count becomes 0 (the wrong list
// and cells stay as they are).
HandInSums SumHandIn(const CTest& paper);

// The sums of an objective paper: a question counts in full when its result is above 0 (a partly
// right multiple choice too); one with a result of 0 or below is wrong. The score is right x 100
// / slots with the remainder dropped, shown as it is stored; 0 without slots.
struct ObjectiveSums {
    int slots = 0;
    int right = 0;
    int stored = 0;
    double shown = 0;
    std::vector<int> wrong;    // question ids with a result of 0 or below, in paper order
    std::vector<int> missing;  // question ids of slots without a record, in paper order
};
ObjectiveSums SumObjective(const CTest& paper);

// A score as the score pages print it, in their score line and their cells: "%0.1f".
std::string ShownScore(double shown);

}  // namespace exam
