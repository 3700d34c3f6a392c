#pragma once
// The context-menu resources of the simulated writer, found by resource id.

#include <map>

#include "questions/ContextMenuResource.h"

namespace questions {

class ContextMenuSet {
public:
    void Add(ContextMenuResource menu);
    const ContextMenuResource* Find(int id) const;
    const std::map<int, ContextMenuResource>& All() const { return menus_; }

    // Parses every resource compiled into the library. Throws TableError on the first fault.
    static ContextMenuSet LoadBuiltin();

private:
    std::map<int, ContextMenuResource> menus_;
};

}  // namespace questions
