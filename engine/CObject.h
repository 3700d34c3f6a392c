#pragma once
// The base of the non-window objects a question owns (frame records, hint lines, figures,
// attach records, simulated menus): the question deletes them through this base.

class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
