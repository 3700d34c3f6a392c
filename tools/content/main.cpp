// vestro-content: the content builder's command line.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DataCipher.h"
#include "platform/base/AtomicFile.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PngCodec.h"
#include "questions/QuestionTableSet.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/LessonVideo.h"
#include "tools/content/OfficeCorpus.h"
#include "tools/content/PackWriter.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/SampleInstallation.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TemplateDatabase.h"

namespace fs = std::filesystem;

namespace {

// Answers 2, so a calling script can tell a wrong command line from a command that ran and failed,
// which answers 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: vestro-content encipher IN OUT\n"
                 "       vestro-content decipher IN OUT\n"
                 "       vestro-content sample DIR\n"
                 "       vestro-content template-db OUT\n"
                 "       vestro-content clock-lesson OUT\n"
                 "       vestro-content pack DIR OUT\n"
                 "       vestro-content office-corpus DIR\n"
                 "       vestro-content frames ID DIR  (frame<n>.png and course.txt)\n"
                 "       vestro-content texts\n");
    return 2;
}

// The path compiled in through VESTRO_SOURCE_DIR wins. Without it the working directory is used,
// and `sample` then depends on where the tool is started.
fs::path SourceRoot() {
#ifdef VESTRO_SOURCE_DIR
    return VESTRO_SOURCE_DIR;
#else
    return fs::current_path();
#endif
}

}  // namespace

// Each command is matched by its name together with an exact argc, which also counts the program
// and the command itself: `pack DIR OUT` is 4. The branches are independent and each returns its
// own exit code.
int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    std::string cmd = argv[1];
    if ((cmd == "encipher" || cmd == "decipher") && argc == 4) {
        fs::path in = argv[2], out = argv[3];
        if (!fs::exists(in)) {
            std::fprintf(stderr, "vestro-content: %s does not exist\n", argv[2]);
            return 1;
        }
        // Both directions build the cipher from the same arguments; changing them for one
        // direction only would keep `decipher` from reading what `encipher` wrote.
        DataCipher cipher(16, kDefaultDataFileKey);
        int ok = cmd == "encipher" ? EncryptDataFile(in, out, &cipher)
                                   : DecryptDataFile(in, out, &cipher);
        if (!ok) {
            std::fprintf(stderr, "vestro-content: %s of %s incomplete\n", cmd.c_str(), argv[2]);
            return 1;
        }
        return 0;
    }
    if (cmd == "sample" && argc == 3) {
        std::string err = content::WriteSampleInstallation(argv[2], SourceRoot());
        // The content writers answer an error text, empty on success. `office-corpus`,
        // `clock-lesson` and `template-db` turn it into an exit code in this same way.
        if (!err.empty()) {
            std::fprintf(stderr, "vestro-content: %s\n", err.c_str());
            return 1;
        }
        std::printf("vestro-content: sample installation in %s\n", argv[2]);
        return 0;
    }
    if (cmd == "pack" && argc == 4) {
        content::PackWriter pack;
        // The short circuit matters: Write is not called when the folder tree could not be added.
        // Both failures share one message.
        if (!pack.AddFolderTree(argv[2]) || !pack.Write(argv[3])) {
            std::fprintf(stderr, "vestro-content: cannot pack %s into %s\n", argv[2], argv[3]);
            return 1;
        }
        return 0;
    }
    if (cmd == "office-corpus" && argc == 3) {
        std::string err = content::WriteOfficeCorpus(argv[2]);
        if (!err.empty()) {
            std::fprintf(stderr, "vestro-content: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "frames" && argc == 4) {
        // A question's frame pictures as its pack holds them, for a person to look at (as PNG),
        // and its course file as plain text: each frame's marks and hint lines.
        const auto tables = questions::QuestionTableSet::LoadBuiltin();
        // atoi gives 0 for text without a leading number and reads "12abc" as 12, so it is the
        // lookup, not the parsing, that turns an ID down.
        const questions::QuestionTable* table = tables.Find(std::atoi(argv[2]));
        if (table == nullptr) {
            std::fprintf(stderr, "vestro-content: no question %s\n", argv[2]);
            return 1;
        }
        std::error_code ec;
        // The error code is not examined here; a folder that could not be made shows up when the
        // first file is written into it.
        fs::create_directories(argv[3], ec);
        // Frames count from 1 and the last is included: three frames give frame1.png to
        // frame3.png, and a count of 0 goes straight on to the course file.
        for (int n = 1; n <= content::TableQuestionPack::FrameCount(*table); ++n) {
            const fs::path file = fs::path(argv[3]) / ("frame" + std::to_string(n) + ".png");
            const plat::gfx::DecodeResult frame =
                plat::gfx::DecodeJpeg(content::TableQuestionPack::FramePicture(*table, n));
            // A picture that does not decode becomes nullopt, so decoding, encoding and writing
            // failures all end in the one test below. Frames written before the failure stay in
            // the folder.
            const std::optional<std::string> png =
                frame ? plat::gfx::EncodePng(frame.bitmap) : std::nullopt;
            if (!png || !plat::ReplaceFile(file, *png)) {
                std::fprintf(stderr, "vestro-content: cannot write %s\n", file.c_str());
                return 1;
            }
        }
        const fs::path course = fs::path(argv[3]) / "course.txt";
        const content::QuestionContent question = content::TableQuestionPack::Content(*table);
        // Written after the pictures, so a failed frame returns before course.txt is touched.
        if (!plat::ReplaceFile(course, content::QuestionPackWriter::Course(question).Text())) {
            std::fprintf(stderr, "vestro-content: cannot write %s\n", course.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "texts" && argc == 2) {
        // Every operation question's knowledge point and requirement, one a line, for a person
        // to read them as the learner does.
        const auto tables = questions::QuestionTableSet::LoadBuiltin();
        for (const auto& [id, table] : tables.All()) {
            const content::KnowledgePoint* point = content::KnowledgePointOf(table);
            // The columns are separated by tabs; "-" stands in for a question without a knowledge
            // point, which keeps the requirement in the third column.
            std::printf("%d\t%s\t%s\n", table.id, point != nullptr ? point->name.c_str() : "-",
                        content::RequirementText(table).c_str());
        }
        return 0;
    }
    if (cmd == "clock-lesson" && argc == 3) {
        // The media tests' lesson: a running clock over a moving bar, a tone at each second.
        std::string err = content::WriteLessonVideo(argv[2]);
        if (!err.empty()) {
            std::fprintf(stderr, "vestro-content: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "template-db" && argc == 3) {
        std::string err = content::WriteTemplateDatabase(argv[2]);
        if (!err.empty()) {
            std::fprintf(stderr, "vestro-content: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    // Reached by an unknown command and also by a known one with the wrong number of arguments,
    // such as `pack DIR`.
    return Usage();
}
