#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The ground of a signed-in child's home. It makes the map when the home data has come, which shows
/// that the server knows the child and the standard; the map then asks for its own document.
class MapGround : public Component {
protected:
    void onActivate() override;

private:
    Ref<Object> map_;
};

/// The picture that covers the scene while something loads, above all pages.
Object& buildLoadingPage(Object& parent, std::string name);

} // namespace tolvan
