#include "app/CDBImage.h"

#include "platform/base/Process.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/JpegCodec.h"

#include <system_error>

CDBImage::CDBImage() = default;

CDBImage::CDBImage(std::string name, std::string raw, std::shared_ptr<plat::gfx::Bitmap> bitmap)
    : m_strName(std::move(name)), m_raw(std::move(raw)), m_pBitmap(std::move(bitmap)) {}

CDBImage::~CDBImage() = default;

std::unique_ptr<CDBImage> CDBImage::Pending(std::string name, std::string jpeg) {
    const plat::gfx::JpegSize size = plat::gfx::ReadJpegSize(jpeg);
    if (!size.error.empty()) {
        return nullptr;
    }
    // The decoded pixels take the place of this blank picture's (which stay blank, and cost
    // nothing, unless the picture does not decode).
    auto image =
        std::make_unique<CDBImage>(std::move(name), std::string(),
                                   std::make_shared<plat::gfx::Bitmap>(
                                       size.width, size.height, plat::gfx::Bitmap::FreshPages{}));
    image->m_jpeg = std::make_shared<std::string>(std::move(jpeg));
    image->m_bPending = true;
    return image;
}

plat::gfx::Bitmap* CDBImage::GetBitmap() {
    if (m_bPending) {
        Decode();
    }
    return m_bFailed ? nullptr : m_pBitmap.get();
}

void CDBImage::StartDecoding() {
    if (!m_bPending || !m_jpeg || m_decoding.valid()) {
        return;
    }
    try {
        m_decoding =
            std::async(std::launch::async, [jpeg = std::shared_ptr<const std::string>(m_jpeg)] {
                plat::process::NameThisThread("pic-decode");
                return DecodePicture(*jpeg);
            });
    } catch (const std::system_error&) {
        // No thread to be had: Decode decodes it here.
    }
}

bool CDBImage::Decode() {
    if (!m_bPending) {
        return !m_bFailed;
    }
    m_bPending = false;
    auto decoded = m_decoding.valid() ? m_decoding.get() : DecodePicture(m_jpeg ? *m_jpeg : m_raw);
    m_raw = std::string();
    // The header gave the size the bitmap was made with; a picture whose full decoding says
    // otherwise is as damaged as one that does not decode.
    if (!decoded || decoded->GetSize() != m_pBitmap->GetSize()) {
        m_bFailed = true;
        if (m_jpeg) {
            m_jpeg->clear();
        }
        return false;
    }
    *m_pBitmap = std::move(*decoded);
    return true;
}

CDBImage* AddImage(ImageMap& map, ImageList& list, std::unique_ptr<CDBImage> image) {
    CDBImage* stored = image.get();
    list.push_back(std::move(image));
    map[stored->m_strName] = stored;
    return stored;
}
