/*
 * Maps an error kind to a short Chinese phrase; only the missing-decoder phrase uses the codec
 * name, with a general word when it is empty.
 */
#include "platform/media/MediaError.h"

namespace plat::media {

std::string DescribeMediaError(MediaError error, std::string_view codec) {
    switch (error) {
        case MediaError::None:
            return {};
        case MediaError::Missing:
            return "文件不存在";
        case MediaError::NotMedia:
            return "不是视频文件";
        case MediaError::NoVideo:
            return "文件中没有图像";
        case MediaError::NoDecoder:
            return "没有 " + std::string(codec.empty() ? "该格式" : codec) + " 的解码器";
        case MediaError::Damaged:
            return "文件已损坏";
    }
    // Reached just for values outside the enumeration.
    return {};
}

}  // namespace plat::media
