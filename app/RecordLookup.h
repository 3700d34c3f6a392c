#pragma once
// Finding the catalogue records that a learner's record names. Every search is linear, in
// catalogue order, and takes the first match unless it says otherwise.

#include <cstdint>
#include <string_view>

class CKM;
class CTM;
class CTest;
class CVideo;

namespace records {

// True when the catalogue holds a current subject and questions: only then do the records in
// memory stand for the learner's progress, and only then may the savers replace stored records.
bool CatalogueLoaded();

CTM* FindQuestion(std::int32_t tmid);
CTM* FindQuestion(std::int32_t kmid, std::int32_t tmid);
CTM* FindLastQuestion(std::int32_t tmid);  // searched from the end of the catalogue

// Papers and videos of the current subject (none when there is no current subject).
CTest* FindPaper(std::int32_t testid);
CTest* FindPaper(std::int32_t kmid, std::int32_t testid);
CVideo* FindVideo(std::string_view file_name);
CVideo* FindVideo(std::int32_t kmid, std::string_view file_name);

}  // namespace records
