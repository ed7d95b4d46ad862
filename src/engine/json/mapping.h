#pragma once

#include "engine/json/json.h"

/// Declares a record's fields, which are also its JSON keys, in the order they are written:
///
///     struct Chapter {
///         int id = 0;
///         std::string title;
///         TOLVAN_FIELDS(id, title)
///     };
///
/// A key that is a C++ keyword takes a trailing underscore: the field `operator_` is "operator".
#define TOLVAN_FIELDS(...)                                                                                   \
    void readFields(const ::tolvan::Json& tolvanJson) {                                                      \
        ::tolvan::mapping::readAll(tolvanJson, #__VA_ARGS__, __VA_ARGS__);                                   \
    }                                                                                                        \
    ::tolvan::Json writeFields() const {                                                                     \
        return ::tolvan::mapping::writeAll(#__VA_ARGS__, __VA_ARGS__);                                       \
    }

namespace tolvan {

template <class T>
concept JsonRecord = requires(const T& record) {
    record.writeFields();
};

/// Reads a value into a field. Null, or a value that makes no sense as the field's type, leaves the
/// field as it was. Scalars are forgiving: "3" reads as a number, and 3 as a string.
void readJson(const Json& json, bool& field);
void readJson(const Json& json, int& field);
void readJson(const Json& json, long long& field);
void readJson(const Json& json, float& field);
void readJson(const Json& json, double& field);
void readJson(const Json& json, std::string& field);
void readJson(const Json& json, Json& field);

template <JsonRecord T>
void readJson(const Json& json, T& record) {
    if (json.isObject())
        record.readFields(json);
}

template <class T>
void readJson(const Json& json, std::optional<T>& field) {
    if (!json.isNull())
        readJson(json, field ? *field : field.emplace());
}

template <class T>
void readJson(const Json& json, std::vector<T>& list) {
    if (!json.isArray())
        return;
    list.clear();
    for (const Json& item : json.items()) {
        T element{};
        readJson(item, element);
        list.push_back(std::move(element));
    }
}

/// A fresh `T` with whatever the value holds of it.
template <class T>
T fromJson(const Json& json) {
    T value{};
    readJson(json, value);
    return value;
}

/// Every field is written; an empty optional as null.
template <class T>
Json toJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        return value.writeFields();
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? toJson(*value) : Json();
    } else {
        Json list = Json::array();
        for (const typename T::value_type& element : value)
            list.push(toJson(element));
        return list;
    }
}

namespace mapping {

/// Takes the first key off a comma-separated list of field names.
std::string_view takeKey(std::string_view& names);

template <class... Fields>
void readAll(const Json& json, std::string_view names, Fields&... fields) {
    (readJson(json[takeKey(names)], fields), ...);
}

template <class... Fields>
Json writeAll(std::string_view names, const Fields&... fields) {
    Json json = Json::object();
    (json.add(takeKey(names), toJson(fields)), ...);
    return json;
}

} // namespace mapping
} // namespace tolvan
