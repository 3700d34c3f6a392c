// Feeds arbitrary bytes to the course reader as a deciphered course file: the frame records of
// a question whose pack holds the pictures a.jpg, b.jpg, c.jpg and frame1.jpg to frame20.jpg
// (the names the sample's packs use, so that its course files read past their first frame),
// then the hint figures of every frame read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CDBImage.h"
#include "engine/CFigure.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CourseParser.h"
#include "platform/gfx/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CFrameMgr question;
    std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg"};
    for (int n = 1; n <= 20; ++n) {
        names.push_back("frame" + std::to_string(n) + ".jpg");
    }
    for (const std::string& name : names) {
        AddImage(question.m_mapImages, question.m_arrImages,
                 std::make_unique<CDBImage>(name, std::string(),
                                            std::make_shared<plat::gfx::Bitmap>(2, 2)));
    }
    question.ReadFrames(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int n = 1; n <= question.FrameRecordCount(); ++n) {
        CourseParser::ParseFigures(question.FrameRecord(n)->m_strFocus);
    }
    return 0;
}
