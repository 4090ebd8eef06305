#include "tools/asset_gen/families.h"

namespace lt::assets {

AssetPlan build_plan() {
    AssetPlan plan;
    add_buttons(plan);
    add_icons(plan);
    add_splash(plan);
    add_logo(plan);
    return plan;
}

}  // namespace lt::assets
