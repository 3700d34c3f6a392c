/*
 * Turns HTML into a flat list of elements through Gumbo and answers lookups by walking that list.
 * Parse runs Builder depth first over Gumbo's tree, so elements_ is in document order with each
 * parent ahead of its descendants, and parents are recorded as indexes into the list. All text is
 * copied out before the tree is freed. Lookups return pointers into elements_, valid only while
 * that list stays in place.
 */
#include "platform/html/Document.h"

#include <gumbo.h>

#include <memory>
#include <sstream>
#include <utility>

namespace plat::html {

namespace {

std::string TagName(const GumboElement& el) {
    if (el.tag != GUMBO_TAG_UNKNOWN) {
        return gumbo_normalized_tagname(el.tag);
    }
    // Gumbo has no normalised name for an unknown tag, so the name is cut from the source text:
    // "<My-Tag a=1>" is narrowed to "My-Tag", then lowered. The call changes the piece in place,
    // hence the copy.
    GumboStringPiece piece = el.original_tag;
    gumbo_tag_from_original_text(&piece);
    return plat::text::ascii_lower(std::string_view(piece.data, piece.length));
}

std::vector<std::string> SplitClasses(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string c; in >> c;) {
        out.push_back(c);
    }
    return out;
}

class Builder {
public:
    explicit Builder(std::vector<Element>& out) : out_(out) {}

    // Adds the element and its descendants; returns the text they hold.
    std::string Add(const GumboNode* node, int parent) {
        // Templates store their data in the same member as elements. Comments and other nodes add
        // neither an element nor text.
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                return node->v.text.text;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE:
                break;
            default:
                return {};
        }
        const GumboElement& g = node->v.element;
        // The element takes its place before its children do, and is remembered by index because
        // their additions may reallocate the list.
        int index = static_cast<int>(out_.size());
        {
            Element e;
            e.tag = TagName(g);
            e.parent = parent;
            for (unsigned i = 0; i < g.attributes.length; ++i) {
                auto* a = static_cast<const GumboAttribute*>(g.attributes.data[i]);
                e.attributes.emplace_back(plat::text::ascii_lower(a->name), a->value);
            }
            e.id = e.Attribute("id").value_or("");
            e.name = e.Attribute("name").value_or("");
            e.classes = SplitClasses(e.Attribute("class").value_or(""));
            // The mirror starts from the state in the markup; a textarea has no value attribute
            // and takes its text further down.
            if (e.tag == "input") {
                e.value = e.Attribute("value").value_or("");
                e.checked = e.Attribute("checked").has_value();
            }
            out_.push_back(std::move(e));
        }
        std::string text;
        for (unsigned i = 0; i < g.children.length; ++i) {
            text += Add(static_cast<const GumboNode*>(g.children.data[i]), index);
        }
        Element& e = out_[index];  // out_ may have grown: index again
        // Text includes that of descendants: for "<p>a<b>c</b></p>" the b holds "c" and the p
        // holds "ac".
        e.text = text;
        if (e.tag == "textarea") {
            e.value = text;
        }
        return text;
    }

private:
    std::vector<Element>& out_;
};

}  // namespace

Document Document::Parse(std::string_view html) {
    Document doc;
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
    if (out && out->root) {
        // The root's parent is -1, for which At returns null, so a walk up the parents ends there.
        Builder(doc.elements_).Add(out->root, -1);
    }
    return doc;
}

std::string Document::title() const {
    for (const auto& e : elements_) {
        if (e.tag == "title") {
            return plat::text::trim(e.text);
        }
    }
    return {};
}

const Element* Document::GetElementById(std::string_view id) const {
    // Elements without an id attribute store an empty id, so an empty search would match the first
    // of them. With duplicate ids the first in document order wins.
    if (id.empty()) {
        return nullptr;
    }
    for (const auto& e : elements_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

Element* Document::GetElementById(std::string_view id) {
    // as_const selects the const overload; without it this function would call itself.
    return const_cast<Element*>(std::as_const(*this).GetElementById(id));
}

std::vector<const Element*> Document::GetElementsByName(std::string_view name) const {
    std::vector<const Element*> out;
    for (const auto& e : elements_) {
        if (!name.empty() && e.name == name) {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<const Element*> Document::GetElementsByClass(std::string_view cls) const {
    std::vector<const Element*> out;
    for (const auto& e : elements_) {
        if (e.HasClass(cls)) {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<Element*> Document::RadioGroup(std::string_view name) {
    std::vector<Element*> out;
    // Document order matters: a radio's position in this result is the group index that Browser
    // uses in form states and changes.
    for (auto& e : elements_) {
        if (!name.empty() && e.name == name && e.IsRadio()) {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<const Element*> Document::FormControls() const {
    std::vector<const Element*> out;
    for (const auto& e : elements_) {
        if (e.tag == "input" || e.tag == "textarea" || e.tag == "select") {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<Element*> Document::FormControls() {
    std::vector<Element*> out;
    for (auto& e : elements_) {
        if (e.tag == "input" || e.tag == "textarea" || e.tag == "select") {
            out.push_back(&e);
        }
    }
    return out;
}

const Element* Document::At(int index) const {
    if (index < 0 || index >= static_cast<int>(elements_.size())) {
        return nullptr;
    }
    return &elements_[index];
}

}  // namespace plat::html
