#pragma once
// Writes compound index files (.CDX) in the compact format: the bag header and its expression
// page, the tag directory (one leaf node whose keys are the tag names, packed from the node's
// end, and whose record numbers are the tags' header offsets), then each tag's header and
// expression page, then each tag's key tree (an empty root leaf: the tags' keys are not
// written). Tags stay in the order given; Visual FoxPro keeps them in name order.
//
// Layout: 0 bag header, 1024 tag directory, 1536 + 1024 x i header of tag i (its key
// expression at +512), then the tags' root nodes.

#include <string>
#include <vector>

namespace content {

struct CdxTag {
    std::string name;        // UTF-8, at most 10 bytes in GBK
    std::string expression;  // the key expression
    std::string filter;      // the FOR expression, empty for none
};

std::string BuildCompoundIndex(const std::vector<CdxTag>& tags);

}  // namespace content
