#include "app/CDBImage.h"

CDBImage::CDBImage() = default;

CDBImage::CDBImage(std::string name, std::string raw, std::shared_ptr<plat::gfx::Bitmap> bitmap)
    : m_strName(std::move(name)), m_raw(std::move(raw)), m_pBitmap(std::move(bitmap)) {}

CDBImage::~CDBImage() = default;

CDBImage* AddImage(ImageMap& map, ImageList& list, std::unique_ptr<CDBImage> image) {
    CDBImage* stored = image.get();
    list.push_back(std::move(image));
    map[stored->m_strName] = stored;
    return stored;
}
