#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

/// A JSON value and everything inside it. Keys keep their order, and strings and numbers their
/// spelling, escapes included. Reading never fails: whatever is missing reads as null.
class Json {
public:
    static constexpr std::size_t maxDepth = 128;
    static constexpr std::size_t maxBytes = 8 << 20;
    static constexpr std::size_t maxNodes = 500'000;

    /// Null.
    Json();
    Json(std::same_as<bool> auto value) : Json(Kind::Boolean, value ? "true" : "false") {}
    Json(int value);
    Json(long long value);
    /// Reals are spelled in their shortest form; one that is not finite becomes 0.
    Json(float value);
    Json(double value);
    /// A string, escaped as needed. To read JSON text, see `parse`.
    Json(std::string_view value);
    Json(const std::string& value);
    Json(const char* value);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json object();
    static Json array();
    /// Null when the text is malformed or beyond the limits above.
    static Json parse(std::string_view text);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// True for a key whose value is null, too.
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// The number of elements or members; 0 for anything else.
    std::size_t size() const { return items_.size(); }
    /// An array's elements, or an object's values in the order of `keys`.
    const std::vector<Json>& items() const { return items_; }
    /// The same for changing them in place. Add and remove with the operations below.
    std::vector<Json>& items() { return items_; }
    const std::vector<std::string>& keys() const { return keys_; }

    /// A member to change in place, or nullptr.
    Json* find(std::string_view key);
    /// Appends a member, or replaces the value of that key. Anything but an object first becomes `{}`.
    void add(std::string_view key, Json value);
    void remove(std::string_view key);
    /// Appends an element. Anything but an array first becomes `[]`.
    void push(Json value);

    /// Compact JSON text.
    std::string print() const;
    /// The printed text without any double quote. Escapes are not decoded, and null is "null".
    std::string text() const;
    /// A string's value with its escapes decoded; empty for anything else.
    std::string string() const;
    /// The value of a number, or of a string that spells one; otherwise 0.
    double number() const;
    /// The text as a 32-bit integer: 3, 3.0 and "3" are 3; 3.5 is nothing.
    std::optional<int> integer() const;
    /// The text as "true" or "false" in any letter case.
    std::optional<bool> boolean() const;

private:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    class Builder;

    Json(Kind kind, std::string spelling);
    std::size_t indexOf(std::string_view key) const;
    void printTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    /// A scalar as it is printed, a string's quotes included.
    std::string spelling_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};

} // namespace tolvan
