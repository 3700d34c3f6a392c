// A question's frame pictures: decoded when a frame is first shown (the first frame's on a
// thread of its own from the opening, the next frame's once the display has been handed on),
// into the bitmaps the frame windows hold from the start.

#include "engine/CFrame.h"
#include "platform/gfx/JpegCodec.h"
#include "tests/engine/EngineFixture.h"
#include "tools/content/PackWriter.h"

namespace {

using content::QuestionPackWriter;

// What decoding the whole picture at once gives.
plat::gfx::Bitmap Decoded(const std::string& jpeg) {
    plat::gfx::DecodeResult result = plat::gfx::DecodeJpeg(jpeg);
    EXPECT_TRUE(result.ok()) << result.error;
    return std::move(result.bitmap);
}

// A JPEG whose header reads but whose scan names a Huffman table the picture does not define:
// the decoder gives up once it starts on the pixels.
std::string DamagedScan(std::string jpeg) {
    const std::size_t sos = jpeg.find("\xFF\xDA");
    EXPECT_NE(sos, std::string::npos);
    jpeg[sos + 6] = '\x33';  // the first component's tables: DC 3, AC 3
    return jpeg;
}

class FramePictures : public EngineFixture {
protected:
    CDBImage* Picture(int n) {
        return question->m_mapImages.at("frame" + std::to_string(n) + ".jpg");
    }
    // The frames whose JPEG was offered to the display ahead of its list.
    std::vector<plat::ui::Hwnd> Ahead() { return desk.backend().PicturesAhead(); }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
    // Writes the sample question of three frames with frame `bad`'s picture replaced.
    void WriteWith(const content::QuestionContent& q, int bad, const std::string& picture) {
        std::filesystem::create_directories(home / "db");
        content::PackWriter pack;
        for (int n = 1; n <= 3; ++n) {
            pack.AddFile("frame" + std::to_string(n) + ".jpg",
                         n == bad ? picture : QuestionPackWriter::FramePicture(q, n));
        }
        pack.AddFile("course.dat", QuestionPackWriter::Course(q).Enciphered(home));
        ASSERT_TRUE(pack.Write(home / "db" / "1001.dll"));
    }
};

TEST_F(FramePictures, AFrameIsDecodedWhenFirstShownIntoTheBitmapItsWindowHolds) {
    const content::QuestionContent sample = QuestionPackWriter::Sample(1001, 3);
    TestQuestion* q = Open(1001, 3);
    ASSERT_EQ(q->m_nFrameCount, 3);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(Picture(n)->IsPending()) << n;
        // The window has its size and its bitmap from the start.
        EXPECT_EQ(Frame(n)->m_hBkBitmap, Picture(n)->Shell()) << n;
        EXPECT_EQ(Frame(n)->GetRect().Size(), plat::Size(800, 600)) << n;
    }

    q->GotoFrame(1);
    EXPECT_FALSE(Picture(1)->IsPending());
    EXPECT_EQ(*Frame(1)->m_hBkBitmap, Decoded(QuestionPackWriter::FramePicture(sample, 1)));
    // Shown with its picture decoded, the frame offers its JPEG to the display at once.
    EXPECT_EQ(Ahead(), std::vector<plat::ui::Hwnd>{Frame(1)->GetSafeHwnd()});
    // The next frame's picture comes once the display has been handed on; the one after, not yet.
    EXPECT_TRUE(Picture(2)->IsPending());
    desk.pump();
    EXPECT_FALSE(Picture(2)->IsPending());
    EXPECT_TRUE(Picture(3)->IsPending());

    // The hot spot moves on as before, and the frame shows its own picture.
    desk.click(HotSpot(1));
    ASSERT_EQ(q->m_nCurFrame, 2);
    EXPECT_EQ(*Frame(2)->m_hBkBitmap, Decoded(QuestionPackWriter::FramePicture(sample, 2)));
    q->GotoFrame(3);
    EXPECT_FALSE(Picture(3)->IsPending());
    EXPECT_EQ(*Frame(3)->m_hBkBitmap, Decoded(QuestionPackWriter::FramePicture(sample, 3)));
    EXPECT_EQ(q->FindImage("FRAME3.JPG"), Frame(3)->m_hBkBitmap);
    EXPECT_TRUE(Messages().empty());

    // A frame showing its picture as it is hands the display the pack's own JPEG.
    desk.pump();
    EXPECT_EQ(Frame(3)->SurfaceChangesFromSource(), std::optional<plat::Rect>(plat::Rect{}));
    auto as_is = Frame(3)->SourceJpeg();
    ASSERT_TRUE(as_is);
    EXPECT_EQ(*as_is, QuestionPackWriter::FramePicture(sample, 3));
}

TEST_F(FramePictures, APictureThatDoesNotDecodeIsToldAtTheOpeningOrWhenItsFrameIsFirstShown) {
    const content::QuestionContent sample = QuestionPackWriter::Sample(1001, 3);
    // Not a picture at all: the opening reads its header, tells and stops extracting (the
    // course file comes after it, so there are no frames).
    WriteWith(sample, 2, "not a picture");
    TestQuestion* q = OpenWritten(1001);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Extra files error ."});
    EXPECT_EQ(q->m_nFrameCount, 0);

    // A header that reads over pixels that do not: told once, when the frame is first shown
    // (whether or not it was decoded ahead), and the frame stays blank at its size.
    auto open_damaged = [&](int frame) {
        question.reset();
        WriteWith(sample, frame, DamagedScan(QuestionPackWriter::FramePicture(sample, frame)));
        return OpenWritten(1001);
    };
    q = open_damaged(3);
    ASSERT_EQ(q->m_nFrameCount, 3);
    EXPECT_EQ(Messages().size(), 1u);
    q->GotoFrame(2);
    desk.pump();  // frame 3 decoded ahead
    EXPECT_FALSE(Picture(3)->IsPending());
    EXPECT_EQ(Messages().size(), 1u);
    q->GotoFrame(3);
    q->GotoFrame(1);
    q->GotoFrame(3);
    desk.pump();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Extra files error .", "Extra files error ."}));
    EXPECT_EQ(q->FindImage("frame3.jpg"), nullptr);
    EXPECT_EQ(Frame(3)->GetRect().Size(), plat::Size(800, 600));
    EXPECT_EQ(Frame(3)->SourceJpeg(), nullptr);  // the blank frame is never sent as the JPEG

    // The first frame's picture, decoding from the opening on a thread of its own: told when
    // the frame shows, as any other.
    q = open_damaged(1);
    ASSERT_EQ(q->m_nFrameCount, 3);
    EXPECT_EQ(Messages().size(), 2u);
    const std::size_t offered = Ahead().size();
    q->GotoFrame(1);
    desk.pump();
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(q->FindImage("frame1.jpg"), nullptr);
    EXPECT_EQ(Frame(1)->SourceJpeg(), nullptr);
    EXPECT_EQ(Ahead().size(), offered);  // nor offered to the display
}

}  // namespace
