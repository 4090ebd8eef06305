#include "shell/rooms/asset_manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/logging.h"

namespace lt {

PictureLayout AssetManifest::picture(std::string_view path) {
    if (!read_) read();
    auto it = pictures_.find(path);
    return it == pictures_.end() ? PictureLayout{} : it->second;
}

void AssetManifest::read() {
    read_ = true;
    const std::filesystem::path file = engine_.asset("manifest.json");
    std::ifstream in(file);
    if (!in) {
        logging(log_warning, "asset manifest missing: " + file.string());
        return;
    }
    try {
        const nlohmann::json manifest = nlohmann::json::parse(in);
        for (const nlohmann::json& a : manifest.at("assets")) {
            if (a.value("kind", "") != "picture") continue;
            PictureLayout layout;
            layout.frames = std::max(1, a.value("frames", 1));
            if (const auto o = a.find("origin"); o != a.end())
                layout.origin = std::pair{o->at(0).get<double>(), o->at(1).get<double>()};
            pictures_[a.at("path").get<std::string>()] = layout;
        }
    } catch (const std::exception& e) {
        pictures_.clear();
        logging(log_error, "asset manifest damaged: " + std::string(e.what()));
    }
}

}  // namespace lt
