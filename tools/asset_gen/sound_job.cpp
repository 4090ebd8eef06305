#include "tools/asset_gen/sound_job.h"

namespace lt::assets {

void add_sound(AssetPlan& plan, const std::string& path, AssetKind kind,
               std::function<Audio()> render, float quality, bool loop) {
    ManifestEntry e;
    e.path = path;
    e.kind = kind;
    e.loop = loop;
    plan.add({path,
              {e},
              [path, render, quality](const Output& out) {
                  write_file(out.file(path), encode_ogg(render(), quality, serial_for(path), path));
              },
              kind == AssetKind::Music ? 200.0 : 5.0});
}

}  // namespace lt::assets
