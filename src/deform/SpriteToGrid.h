#pragma once
// Replaces a flat sprite by a regular grid mesh showing the same texture, so that there are
// vertices to move. The grid is built when the object is created, before any deformer on the same
// object takes its copy of the vertices at start.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {
class Mesh;
}

class SpriteToGrid : public plat::Script {
public:
    plat::AssetPath sprite;      // the picture the grid shows
    plat::Vec2 size{1, 1};       // the sprite's size in world units (its local bounding box)
    int gridColumns = 10;
    int gridRows = 10;

    void awake() override;

    // The grid of C x R vertices centred on the origin, S wide and high; C and R below 2 are
    // raised to 2 (the formulas divide by C - 1 and R - 1).
    static plat::Mesh buildGrid(int columns, int rows, plat::Vec2 S);

private:
    void GenerateGridMesh();
};
