#pragma once
// A new random paper of the subject: its id, its 40 slots drawn from the bank and their
// tb_randomtest rows, appended to the subject's papers. Both roads' random-paper buttons make it.

#include "platform/base/MsvcRand.h"

class CKM;
class CTest;

namespace exam {

CTest* AddRandomPaper(CKM& km, plat::MsvcRand& rng);

}  // namespace exam
