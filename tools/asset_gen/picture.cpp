#include "tools/asset_gen/picture.h"

namespace lt::assets {

void add_picture(AssetPlan& plan, const std::string& path, int width, int height, DrawFn draw,
                 int frames, std::optional<Origin> origin) {
    ManifestEntry entry;
    entry.path = path;
    entry.kind = AssetKind::Picture;
    entry.width = width;
    entry.height = height;
    entry.frames = frames;
    entry.origin = origin;
    const double cost = 1 + width * height * frames / 100000.0;
    plan.add({path,
              {entry},
              [path, width, height, frames, draw](const Output& out) {
                  Canvas canvas(width * frames, height);
                  draw(canvas);
                  canvas.write_png(out.file(path));
              },
              cost});
}

}  // namespace lt::assets
