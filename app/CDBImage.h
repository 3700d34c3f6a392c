#pragma once
// One named picture of a pack: the raw JPEG bytes (shared picture store) and/or the decoded
// bitmap (a question's pictures and the subject's picture cache). The record owns both.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat::gfx {
class Bitmap;
}

class CDBImage {
public:
    CDBImage();
    CDBImage(std::string name, std::string raw, std::shared_ptr<plat::gfx::Bitmap> bitmap);
    ~CDBImage();
    CDBImage(const CDBImage&) = delete;
    CDBImage& operator=(const CDBImage&) = delete;

    plat::gfx::Bitmap* GetBitmap() const { return m_pBitmap.get(); }

    std::string m_strName;  // lookup key, lower case
    std::string m_raw;      // JPEG bytes; empty when the record holds a decoded picture only
    std::shared_ptr<plat::gfx::Bitmap> m_pBitmap;  // held by this record alone
};

// A picture store: the records in the order they were added (owning) and a lookup by key. A key
// added twice finds the later record; both stay in the list until the store is emptied.
using ImageList = std::vector<std::unique_ptr<CDBImage>>;
using ImageMap = std::unordered_map<std::string, CDBImage*>;

// Adds `image` under its name to both; returns the stored record.
CDBImage* AddImage(ImageMap& map, ImageList& list, std::unique_ptr<CDBImage> image);

// Turns JPEG bytes into a bitmap; nullptr when they do not decode.
std::shared_ptr<plat::gfx::Bitmap> DecodePicture(const std::string& bytes);
