#include <gtest/gtest.h>

#include "app/CExtractFiles.h"
#include "platform/gfx/Bitmap.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/FramePicture.h"
#include "tools/content/PackWriter.h"

namespace fs = std::filesystem;
using content::FramePicture;
using content::PackEntry;
using content::PackWriter;

class PicturesTest : public CatalogueFixture {};

TEST_F(PicturesTest, QuestionPacksDecodeEveryPicture) {
    PackWriter writer;
    writer.AddFile("Frame1.JPG", FramePicture::Jpeg(80, 60, "第一帧"))
        .Add(PackEntry::Folder("more",
                               {PackEntry::File("frame2.jpg", FramePicture::Jpeg(40, 30, "2"))}))
        .AddFile("course.dat", "C");
    ASSERT_TRUE(writer.Write(home / "db" / "1001.dll"));
    CExtractFiles reader(home / "db" / "1001.dll");
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    ImageMap map;
    ImageList images;
    reader.SetImageTarget(&map, &images);
    ASSERT_TRUE(reader.ExtractAll(list, "notused"));
    ASSERT_EQ(images.size(), 2u);
    ASSERT_TRUE(map.count("frame1.jpg"));
    plat::gfx::Bitmap* frame1 = map["frame1.jpg"]->GetBitmap();
    ASSERT_NE(frame1, nullptr);
    EXPECT_EQ(frame1->Width(), 80);
    EXPECT_EQ(frame1->Height(), 60);
    EXPECT_TRUE(map["frame1.jpg"]->m_raw.empty());
    EXPECT_EQ(map["frame2.jpg"]->GetBitmap()->Width(), 40);
}

TEST_F(PicturesTest, AQuestionPictureThatDoesNotDecodeStopsTheExtraction) {
    PackWriter writer;
    writer.AddFile("good.jpg", FramePicture::Jpeg(8, 8, ""))
        .AddFile("bad.jpg", "not a picture")
        .AddFile("slide.dat", "S");
    ASSERT_TRUE(writer.Write(home / "db" / "1002.dll"));
    CExtractFiles reader(home / "db" / "1002.dll");
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    ImageMap map;
    ImageList images;
    reader.SetImageTarget(&map, &images);
    EXPECT_FALSE(reader.ExtractAll(list, "notused"));
    EXPECT_EQ(images.size(), 1u);  // what came before stays
    EXPECT_FALSE(fs::exists(home / "resource" / ".slide.dat"));
}

TEST_F(PicturesTest, SharedPicturesAreDecodedOnEveryRequestIntoTheCache) {
    PackWriter shared;
    shared.AddFile("Btn_In.jpg", FramePicture::Jpeg(16, 12, "in")).AddFile("broken.jpg", "xx");
    ASSERT_TRUE(shared.Write(home / "db" / "share" / "Menu_Main.dll"));
    Load(content::CatalogueWriter().Subject(7, "a"));
    CKM* km = Globals::s_pCurKM;
    ASSERT_NE(km, nullptr);
    ASSERT_EQ(km->m_arrImageStore.size(), 2u);
    EXPECT_TRUE(km->m_arrImageCache.empty());  // nothing decoded at start

    plat::gfx::Bitmap* first = km->GetImageBitmap("MENU_MAIN\\btn_in.JPG");
    plat::gfx::Bitmap* second = km->GetImageBitmap("menu_main\\btn_in.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Width(), 16);
    EXPECT_EQ(km->m_arrImageCache.size(), 2u);

    EXPECT_EQ(km->GetImageBitmap("menu_main\\missing.jpg"), nullptr);
    EXPECT_EQ(km->GetImageBitmap("menu_main\\broken.jpg"), nullptr);
    EXPECT_EQ(km->m_arrImageCache.size(), 2u);

    km->FreeImageCache();
    EXPECT_TRUE(km->m_arrImageCache.empty());
    EXPECT_EQ(km->m_arrImageStore.size(), 2u);  // the raw bytes stay for the next question
    EXPECT_NE(km->GetImageBitmap("menu_main\\btn_in.jpg"), nullptr);
}
