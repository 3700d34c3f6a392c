#pragma once
// A 1-based collection of the office object model. A missing index raises the error the
// graders meet as an automation failure; a fake can be told to fail every read of it.

#include <optional>
#include <string>
#include <vector>

#include "platform/office/Error.h"

namespace plat::office {

[[noreturn]] void ThrowMissing(const std::string& what, int index);

template <typename T>
class Collection {
public:
    Collection() = default;
    explicit Collection(std::string what) : m_what(std::move(what)) {}

    int Count() const {
        Check();
        return int(m_items.size());
    }
    const T& Item(int index) const {
        Check();
        if (index < 1 || index > int(m_items.size())) {
            ThrowMissing(m_what, index);
        }
        return m_items[index - 1];
    }
    T& Item(int index) { return const_cast<T&>(static_cast<const Collection&>(*this).Item(index)); }

    // Filling (the readers and the fakes).
    T& Add(T item = T()) {
        m_items.push_back(std::move(item));
        return m_items.back();
    }
    std::vector<T>& items() { return m_items; }
    const std::vector<T>& items() const { return m_items; }
    // Every later read of the collection raises an Error with this text (fakes only).
    void FailReads(std::string text) { m_failure = std::move(text); }

private:
    void Check() const {
        if (m_failure) {
            throw Error(ErrorKind::BadFile, *m_failure);
        }
    }
    std::string m_what;
    std::vector<T> m_items;
    std::optional<std::string> m_failure;
};

}  // namespace plat::office
