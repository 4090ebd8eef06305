#include "platform/device/asset_copy.h"

namespace lt {

void AssetCopy::start() {
    if (started_) return;
    started_ = true;
    if (delay_ == never) return;
    engine_.post_after(delay_, {{"id", "assets_copy"}});
}

}  // namespace lt
