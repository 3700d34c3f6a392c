#pragma once
// One field value of a database row: null, integer, double, text (UTF-8) or blob (bytes).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace plat::db {

class Variant {
public:
    enum class Type { Null, Integer, Double, Text, Blob };

    Variant() = default;  // null
    Variant(std::int64_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(std::string_view text) : value_(std::string(text)) {}
    Variant(const char* text) : value_(std::string(text)) {}

    static Variant Blob(std::string bytes);

    Type type() const;
    bool IsNull() const { return type() == Type::Null; }

    // Integer value: integers as they are, doubles truncated toward zero, text read like atoll
    // (leading blanks, sign, digits), null and blobs 0.
    std::int64_t AsInt64() const;
    // The low 32 bits of AsInt64, read as a signed value: what a 32-bit field of the system
    // holds after reading this value.
    std::int32_t AsInt32() const;
    double AsDouble() const;
    // Text: text as it is, numbers in decimal, blob bytes as they are, null empty.
    std::string AsText() const;
    // The bytes of a blob or a text; empty otherwise.
    std::string AsBytes() const;

    bool operator==(const Variant& other) const = default;

private:
    struct BlobBytes {
        std::string bytes;
        bool operator==(const BlobBytes&) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, std::string, BlobBytes> value_;
};

}  // namespace plat::db
