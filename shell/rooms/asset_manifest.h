#pragma once
// What the asset folder's "manifest.json" says of its pictures: how many frames a picture holds
// side by side and, for a few, the point it is held by instead of its centre (the hint hand's
// fingertip). Read once, when first asked; a missing or damaged manifest is logged once and every
// picture then counts as one frame held by its centre.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/engine.h"

namespace lt {

struct PictureLayout {
    int frames = 1;
    std::optional<std::pair<double, double>> origin;  // pixels of one frame; none: the centre
};

class AssetManifest : public EngineService {
public:
    explicit AssetManifest(Engine& engine) : engine_(engine) {}

    // The layout of the picture at a path relative to the asset folder.
    PictureLayout picture(std::string_view path);

private:
    void read();

    Engine& engine_;
    bool read_ = false;
    std::map<std::string, PictureLayout, std::less<>> pictures_;
};

}  // namespace lt
