#pragma once
// The road under the rider: each piece of the track is a `race_road`, its picture laid along the
// piece's heights as one frozen triangle strip, and a `race_grass` behind it, the grass standing
// on a line 10 units lower with the ground filling below it.

#include <utility>
#include <vector>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class race_road : public Entity {
    LT_ENTITY(race_road, Entity)

    SpriteId mesh_sprite;        // the picture laid along the mesh
    bool vertex_format = false;  // the race's shared vertex layout is there to build with
    int max_parts = 1;           // P: segments of the piece
    std::vector<double> pos_y;   // the P + 1 heights of its top line
    VertexBufferId buffer;
    bool ready = false;                             // the mesh is built
    std::vector<std::pair<double, double>> points;  // the mesh's points, for the developer overlay

    // 0: builds the mesh.
    void on_user_event(int n) override;
    void on_draw() override;
    void on_destroy() override;

protected:
    // Frees the previous mesh; false (and the log line) without a vertex format.
    bool start_mesh();
    void freeze(const std::vector<TexturedVertex>& strip);
    void draw_overlay() const;
};

class race_grass : public race_road {
    LT_ENTITY(race_grass, race_road)

    double road_sprite_width = 0;     // W: the grass spans the road piece, whatever its own width
    double y_disp = 10;               // how far below the road's top line it stands
    int ground_color = 3589119;       // RGB 255, 195, 54
    double ground_bottom = 0;         // the ground reaches down to here
    std::vector<ColorVertex> ground;  // the plain strip under the grass, made with the mesh

    void on_create() override;
    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace lt
