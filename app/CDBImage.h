#pragma once
// One named picture of a pack: the raw JPEG bytes (shared picture store) and/or the decoded
// bitmap (a question's pictures and the subject's picture cache). The record owns both.
//
// A question's picture is decoded when it is first needed: until then the record keeps its JPEG
// bytes and a bitmap of the picture's size whose pixels are not set yet (the frame windows take
// their size and keep the bitmap's address from the start). Decoding fills that same bitmap. A
// picture about to be shown can be decoded on a thread of its own meanwhile (StartDecoding): it
// decodes from the record's JPEG, which nothing changes until then, into a bitmap of its own,
// and the record's bitmap takes the result on the owning thread, in Decode.

#include <future>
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

    // A picture to decode when first needed; null when `jpeg`'s header does not read (not a
    // JPEG, or too large), as the full decoding would have failed.
    static std::unique_ptr<CDBImage> Pending(std::string name, std::string jpeg);

    // The picture, decoded now if it is still pending; null when it does not decode.
    plat::gfx::Bitmap* GetBitmap();
    // The bitmap whether or not its pixels are set yet.
    plat::gfx::Bitmap* Shell() const { return m_pBitmap.get(); }
    bool IsPending() const { return m_bPending; }
    // Starts decoding a pending picture on another thread (once); Decode takes the result.
    void StartDecoding();
    // Decodes a pending picture into its bitmap (waiting for the decoding started before, if
    // any); false when the bytes do not decode (the bitmap then stays blank, and the record no
    // longer pending).
    bool Decode();

    std::string m_strName;  // lookup key, lower case
    std::string m_raw;      // JPEG bytes; empty when the record holds a decoded picture only
    // A question's picture: the JPEG it is decoded from, kept while it shows (the display sends
    // it as it is); emptied when it does not decode.
    std::shared_ptr<std::string> m_jpeg;
    std::shared_ptr<plat::gfx::Bitmap> m_pBitmap;  // held by this record alone
    bool m_bPending = false;
    bool m_bFailed = false;  // a pending picture that did not decode

private:
    std::future<std::shared_ptr<plat::gfx::Bitmap>> m_decoding;  // StartDecoding's result
};

// A picture store: the records in the order they were added (owning) and a lookup by key. A key
// added twice finds the later record; both stay in the list until the store is emptied.
using ImageList = std::vector<std::unique_ptr<CDBImage>>;
using ImageMap = std::unordered_map<std::string, CDBImage*>;

// Adds `image` under its name to both; returns the stored record.
CDBImage* AddImage(ImageMap& map, ImageList& list, std::unique_ptr<CDBImage> image);

// Turns JPEG bytes into a bitmap; nullptr when they do not decode.
std::shared_ptr<plat::gfx::Bitmap> DecodePicture(const std::string& bytes);
