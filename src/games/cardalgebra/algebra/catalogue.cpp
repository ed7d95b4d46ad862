/*
 * Parses the card list from a JSON text resource on first use, then answers lookups by id with a
 * linear search over it.
 */
#include "games/cardalgebra/algebra/catalogue.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

ZididuBoxItemModel _ExtractItemJson() {
    return fromJson<ZididuBoxItemModel>(Json::parse(resources::text("Text/ZididuJson")));
}

} // namespace

const ZididuBoxItems* ZididuBoxItemModel::find(int id) const {
    const auto found = std::ranges::find(items, id, &ZididuBoxItems::id);
    return found == items.end() ? nullptr : &*found;
}

const ZididuBoxItems& ZididuBoxItemModel::at(int id) const {
    const ZididuBoxItems* item = find(id);
    if (!item)
        fail(format("there is no card {}", id));
    return *item;
}

const ZididuBoxItemModel& catalogue() {
    // Built by the first call and constant afterwards, so pointers and references from `find` and
    // `at` stay valid while the program runs.
    static const ZididuBoxItemModel DBIM = _ExtractItemJson();
    return DBIM;
}

} // namespace tolvan::cardalgebra
