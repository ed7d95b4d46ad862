/*
 * Reads JSON values into fields of C++ types, leaving a field as it was when the value does not
 * convert, so that defaults set beforehand survive. `takeKey` splits the keys off a
 * comma-separated list of names.
 */
#include "engine/json/mapping.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"

#include <algorithm>
#include <limits>

namespace tolvan {

void readJson(const Json& json, bool& field) {
    field = json.isNumber() ? json.number() != 0 : json.boolean().value_or(field);
}

void readJson(const Json& json, int& field) {
    // Fractions are cut off, so 3.7 reads as 3, where `Json::integer` would give nothing.
    if (const auto value = parseDouble(json.text()))
        field = truncate(*value);
}

void readJson(const Json& json, long long& field) {
    field = parseLong(json.text()).value_or(field);
}

void readJson(const Json& json, float& field) {
    constexpr double limit = std::numeric_limits<float>::max();
    if (const auto value = parseDouble(json.text()))
        field = static_cast<float>(std::clamp(*value, -limit, limit));
}

void readJson(const Json& json, double& field) {
    field = parseDouble(json.text()).value_or(field);
}

void readJson(const Json& json, std::string& field) {
    if (json.isString())
        field = json.string();
    else if (json.isNumber() || json.isBoolean())
        field = json.print();
}

void readJson(const Json& json, Json& field) {
    if (!json.isNull())
        field = json;
}

std::string_view mapping::takeKey(std::string_view& names) {
    const std::size_t comma = names.find(',');
    std::string_view key = trim(names.substr(0, comma));
    // Without the test, `npos + 1` would wrap to 0 and the last name would be taken again and
    // again. From `a, b_` the calls give `a`, then `b`.
    names = comma == names.npos ? "" : names.substr(comma + 1);
    if (key.ends_with('_'))
        key.remove_suffix(1);
    return key;
}

} // namespace tolvan
