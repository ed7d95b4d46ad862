/*
 * Parses, edits and prints JSON as a tree of nodes, in which a scalar holds its spelling and a
 * container its items, with an object's keys in a second vector at the same indices. Parsing feeds
 * the reader's events to a builder, which keeps the unfinished containers on a stack and moves
 * each into its parent when it closes. The typed readers work from the spelling again at each
 * call, so numbers and strings print back just as they were read.
 */
#include "engine/json/json.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvan {
namespace {

/// Invalid UTF-8 becomes U+FFFD, so that what is written can be read by anyone.
std::string quoted(std::string_view value) {
    std::string out = "\"";
    for (std::size_t offset = 0; offset < value.size();) {
        switch (const char32_t character = utf8::next(value, offset)) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (character < ' ')
                out += format("\\u{:04x}", static_cast<int>(character));
            else
                utf8::append(out, character);
        }
    }
    return out + '"';
}

struct StringDecoder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, StringDecoder> {
    bool String(const char* characters, rapidjson::SizeType length, bool) {
        value.assign(characters, length);
        return true;
    }

    std::string value;
};

// One null shared by all failed lookups. It lives as long as the program, so a reference to it
// stays valid and lookups can be chained through missing members.
const Json& nullNode() {
    static const Json node;
    return node;
}

} // namespace

/// Receives the parser's events. The parser decodes strings, so their spelling is cut from the source.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(std::string_view source) : source_(source), stream_(source.data(), source.size()) {}

    Json build() {
        const bool parsed = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream_, *this);
        // The parser takes a zero byte for the end of the text.
        return parsed && stream_.Tell() == source_.size() ? std::move(root_) : Json();
    }

    bool Null() { return place(Json()); }
    bool Bool(bool value) { return place(Json(value)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) {
        return place({Kind::Number, takeToken("-0123456789")});
    }
    bool String(const char*, rapidjson::SizeType, bool) { return place({Kind::String, takeToken("\"")}); }
    bool Key(const char* characters, rapidjson::SizeType length, bool) {
        // Steps past the key, or a string value would be cut from the key's opening quote. In
        // `{"a": "b"}` this becomes 4, the colon, and the next quote found is the value's.
        tokenEnd_ = stream_.Tell();
        open_.back().keys_.emplace_back(characters, length);
        return true;
    }
    bool StartObject() { return open(object()); }
    bool StartArray() { return open(array()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    /// The token just read, which began with one of the given characters.
    std::string takeToken(std::string_view firstCharacters) {
        // Between the last token and this one stand only punctuation, white space and the words
        // `true`, `false` and `null`. None of them holds a quote, a minus or a digit, so the first
        // match is where the token starts.
        const std::size_t start = source_.find_first_of(firstCharacters, tokenEnd_);
        tokenEnd_ = stream_.Tell();
        return std::string(source_.substr(start, tokenEnd_ - start));
    }

    bool open(Json container) {
        open_.push_back(std::move(container));
        // False makes the parser stop, so the 129th container open at once fails the whole text.
        // This also bounds the recursion of the parser and, for a parsed tree, of `printTo`.
        return open_.size() <= maxDepth;
    }

    bool close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return place(std::move(container));
    }

    // Puts a finished value where it belongs: at the root when no container is open, otherwise in
    // the innermost one. In an object, `Key` has already added the name, so this push brings
    // `keys_` and `items_` level again. A repeated key is kept as a member of its own.
    bool place(Json value) {
        if (open_.empty())
            root_ = std::move(value);
        else
            open_.back().items_.push_back(std::move(value));
        // Containers count when they close, and keys not at all: `{"a":[1,2]}` makes four nodes.
        return ++nodes_ <= maxNodes;
    }

    std::string_view source_;
    rapidjson::MemoryStream stream_;
    std::size_t tokenEnd_ = 0;
    std::size_t nodes_ = 0;
    std::vector<Json> open_;
    Json root_;
};

Json::Json() = default;
Json::Json(Kind kind, std::string spelling) : kind_(kind), spelling_(std::move(spelling)) {}
Json::Json(int value) : Json(Kind::Number, std::to_string(value)) {}
Json::Json(long long value) : Json(Kind::Number, std::to_string(value)) {}
Json::Json(float value) : Json(Kind::Number, format("{}", std::isfinite(value) ? value : 0)) {}
Json::Json(double value) : Json(Kind::Number, format("{}", std::isfinite(value) ? value : 0)) {}
Json::Json(std::string_view value) : Json(Kind::String, quoted(value)) {}
Json::Json(const std::string& value) : Json(std::string_view(value)) {}
Json::Json(const char* value) : Json(std::string_view(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a node can be assigned one of its own children.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    spelling_.swap(other.spelling_);
    keys_.swap(other.keys_);
    items_.swap(other.items_);
    return *this;
}

Json Json::object() {
    return {Kind::Object, ""};
}

Json Json::array() {
    return {Kind::Array, ""};
}

Json Json::parse(std::string_view text) {
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // The size is checked before any parsing, and without the byte order mark.
    return text.size() <= maxBytes ? Builder(text).build() : Json();
}

// Gives the first of repeated keys. A missing key, or a node that is no object, gives `npos`,
// which is beyond any size, so the callers' single test against `size()` covers both.
std::size_t Json::indexOf(std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? std::string::npos : found - keys_.begin();
}

bool Json::has(std::string_view key) const {
    return indexOf(key) < size();
}

const Json& Json::operator[](std::string_view key) const {
    return (*this)[indexOf(key)];
}

const Json& Json::operator[](std::size_t index) const {
    return index < size() ? items_[index] : nullNode();
}

// The pointer leads into `items_`, so adding or removing members can leave it dangling.
Json* Json::find(std::string_view key) {
    const std::size_t index = indexOf(key);
    return index < size() ? &items_[index] : nullptr;
}

void Json::add(std::string_view key, Json value) {
    if (!isObject())
        *this = object();
    if (Json* member = find(key)) {
        *member = std::move(value);
    } else {
        // Both vectors must change together, here and in `remove`, as a member's key and value are
        // matched by index alone.
        keys_.emplace_back(key);
        items_.push_back(std::move(value));
    }
}

void Json::remove(std::string_view key) {
    if (const std::size_t index = indexOf(key); index < size()) {
        keys_.erase(keys_.begin() + index);
        items_.erase(items_.begin() + index);
    }
}

void Json::push(Json value) {
    if (!isArray())
        *this = array();
    items_.push_back(std::move(value));
}

void Json::printTo(std::string& out) const {
    if (!isArray() && !isObject()) {
        out += isNull() ? "null" : spelling_;
        return;
    }
    out += isArray() ? '[' : '{';
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0)
            out += ',';
        // The mutable `items()` lets a caller lengthen the values without the keys; `at` then
        // throws rather than reading past the end.
        if (isObject())
            out += quoted(keys_.at(i)) + ':';
        items_[i].printTo(out);
    }
    out += isArray() ? ']' : '}';
}

std::string Json::print() const {
    std::string out;
    printTo(out);
    return out;
}

std::string Json::text() const {
    std::string out = print();
    // This is what lets the number and truth readers take strings: `"3"` gives 3. Quotes inside
    // containers go too, so `{"a":1}` gives `{a:1}`.
    std::erase(out, '"');
    return out;
}

std::string Json::string() const {
    if (!isString())
        return "";
    // The spelling is a complete JSON text with its quotes, so the parser itself can decode the
    // escapes.
    rapidjson::MemoryStream stream(spelling_.data(), spelling_.size());
    StringDecoder decoder;
    rapidjson::Reader().Parse(stream, decoder);
    return std::move(decoder.value);
}

double Json::number() const {
    return parseDouble(text()).value_or(0);
}

std::optional<int> Json::integer() const {
    if (!isNumber())
        return parseInt(text());
    // Going through a double accepts whole numbers in any spelling, such as 3.0 or 1e2.
    const double value = number();
    using Limits = std::numeric_limits<int>;
    // The range is tested before the cast, which would be undefined outside it: 2147483648 gives
    // nothing.
    if (value != std::trunc(value) || value < Limits::min() || value > Limits::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<bool> Json::boolean() const {
    std::string word(trim(text()));
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

} // namespace tolvan
