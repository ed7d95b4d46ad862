#pragma once

#include "engine/scene/object.h"
#include "home/home_page_modal.h"

namespace tolvan {

class LevalMapGenrator;

/// Fetches the map's document, for one topic if one was just chosen, and has the map built from it.
class LevelJson : public Component {
public:
    HomePageModal HPM;
    Ref<LevalMapGenrator> m_mapgenrator;

    void _LoadHomePageJson();

protected:
    void onStart() override { _LoadHomePageJson(); }

private:
    /// False when the document does not read.
    bool _ExtractJson(const Json& document);
};

} // namespace tolvan
