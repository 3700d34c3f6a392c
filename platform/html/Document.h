#pragma once
// The mirror of the page a browser shows: every element in document order, found by id, name or
// class. Built from the page text the browser was given (see PageFilter), so it holds the same
// elements the learner sees.

#include <string>
#include <string_view>
#include <vector>

#include "platform/html/Element.h"

namespace plat::html {

class Document {
public:
    Document() = default;

    // Parses UTF-8 HTML. Never fails: broken markup is repaired the way a browser repairs it.
    static Document Parse(std::string_view html);

    const std::vector<Element>& elements() const { return elements_; }
    std::string title() const;

    // The first element with that id, or null. Ids compare exactly.
    const Element* GetElementById(std::string_view id) const;
    Element* GetElementById(std::string_view id);
    // Every element whose name attribute is `name`, in document order.
    std::vector<const Element*> GetElementsByName(std::string_view name) const;
    // Every element carrying the class `cls` among its classes, in document order.
    std::vector<const Element*> GetElementsByClass(std::string_view cls) const;
    // The radio inputs of a group, in document order.
    std::vector<Element*> RadioGroup(std::string_view name);
    // Inputs, text areas and selects, in document order.
    std::vector<const Element*> FormControls() const;
    std::vector<Element*> FormControls();

    // The element at an index of elements(), or null when out of range.
    const Element* At(int index) const;

private:
    std::vector<Element> elements_;
};

}  // namespace plat::html
