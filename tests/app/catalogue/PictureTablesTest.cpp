// The subject's loaders of the picture database: shared pictures from tb_image, lessons from
// tb_video, and what the learner is told when the database cannot give them.

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/gfx/Bitmap.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/FramePicture.h"

using content::FramePicture;
namespace db = plat::db;

// Gives each test a fresh picture database in its home folder and puts it in the global connection
// that the loaders read. The tables start empty and each test adds its own rows.
class PictureTablesTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        conn = std::make_shared<db::Connection>();
        ASSERT_TRUE(conn->Open(home / "images.mdb", db::Connection::Mode::ReadWriteCreate));
        ASSERT_TRUE(conn->ExecuteScript(
            "create table tb_image (f_id integer, f_filename text, f_image blob);"
            "create table tb_video (f_kmid integer, f_zjid integer, f_zsdid integer, "
            "f_length integer, f_jifen integer, f_filename text, f_desc text);"));
        Globals::s_pImageConn = conn;
    }
    void TearDown() override {
        // Both references are dropped before the base class tears down, so the fixture no longer
        // holds the database file open by then.
        Globals::s_pImageConn.reset();
        conn.reset();
        CatalogueFixture::TearDown();
    }
    void Picture(int id, db::Variant name, const std::string& bytes) {
        ASSERT_TRUE(conn->Execute("insert into tb_image values (?, ?, ?)",
                                  {id, std::move(name), db::Variant::Blob(bytes)}));
    }

    std::shared_ptr<db::Connection> conn;
    // A subject of the test's own; nothing is loaded into it until a test calls a loader.
    CKM km;
};

TEST_F(PictureTablesTest, SharedPicturesAreStoredRawUnderTheirLowerCaseNames) {
    Picture(0, "Share\\Btn_In.JPG", FramePicture::Jpeg(16, 12, "in"));
    // The null name takes over Share\Btn_In.JPG from the row before, so two pictures end up under
    // one name. The sizes differ, 16 by 12 and 20 by 10, to show which one a lookup finds.
    Picture(0, db::Variant(), FramePicture::Jpeg(20, 10, "again"));  // no name: the one before
    Picture(0, "share\\empty.jpg", "");                              // no bytes: left out
    Picture(1001, "frame1.jpg", FramePicture::Jpeg(8, 8, ""));       // a question's picture
    km.LoadImagesFromDB();
    EXPECT_TRUE(messages.empty());
    // Of four rows the empty one and the one with id 1001 are left out. The list keeps both
    // remaining pictures while the map has a single key for them.
    ASSERT_EQ(km.m_arrImageStore.size(), 2u);
    EXPECT_EQ(km.m_arrImageStore[0]->m_strName, "share\\btn_in.jpg");
    EXPECT_FALSE(km.m_arrImageStore[0]->m_raw.empty());
    EXPECT_EQ(km.m_mapImageStore.size(), 1u);
    // The later row of the name is the one found; it decodes on request.
    const plat::gfx::Bitmap* picture = km.GetImageBitmap("SHARE\\btn_in.jpg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 20);
    EXPECT_EQ(picture->Height(), 10);
}

TEST_F(PictureTablesTest, LessonsTakeTheirColumnsAndNullsKeepTheDefaults) {
    // The second row's nulls must give 0 and empty text. Nothing carries over from the first row,
    // unlike the names of shared pictures, so its subject id is 0 and not 7.
    ASSERT_TRUE(
        conn->Execute("insert into tb_video values (7, 2, 3, 620, 5, '2.1.wmv', '第一节'), "
                      "(null, 4, null, null, null, '4.1.wmv', null)"));
    km.LoadVideosFromDB();
    ASSERT_EQ(km.m_arrVideo.size(), 2u);
    const CVideo& first = *km.m_arrVideo[0];
    EXPECT_EQ(first.m_nKMID, 7);
    EXPECT_EQ(first.m_nZJID, 2);
    EXPECT_EQ(first.m_nZSDID, 3);
    EXPECT_EQ(first.m_nLength, 620);
    EXPECT_EQ(first.m_nJifen, 5);
    EXPECT_EQ(first.m_strFileName, "2.1.wmv");
    EXPECT_EQ(first.m_strDesc, "第一节");
    const CVideo& second = *km.m_arrVideo[1];
    EXPECT_EQ(second.m_nKMID, 0);
    EXPECT_EQ(second.m_nZJID, 4);
    EXPECT_EQ(second.m_nLength, 0);
    EXPECT_EQ(second.m_strFileName, "4.1.wmv");
    EXPECT_EQ(second.m_strDesc, "");
}

TEST_F(PictureTablesTest, AnEmptyTableOrNoDatabaseIsToldAndAddsNothing) {
    // The tables exist but have no rows, and each loader reports that once.
    km.LoadImagesFromDB();
    km.LoadVideosFromDB();
    EXPECT_EQ(messages, (std::vector<std::string>{"数据为空", "数据为空"}));
    messages.clear();
    // Without the table the query itself fails, so two messages come from one call. The first is
    // checked only for the table's name, since its wording belongs to the database.
    ASSERT_TRUE(conn->Execute("drop table tb_video"));
    km.LoadVideosFromDB();  // the database's own words, then the empty table
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("tb_video"), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], "数据为空");
    messages.clear();
    // Only the global reference goes; the fixture's own connection stays open, and the loader must
    // not reach it.
    Globals::s_pImageConn.reset();  // nothing opened it
    km.LoadImagesFromDB();
    EXPECT_EQ(messages, (std::vector<std::string>{"图片数据库未打开", "数据为空"}));
    EXPECT_TRUE(km.m_arrImageStore.empty());
    EXPECT_TRUE(km.m_arrVideo.empty());
}
