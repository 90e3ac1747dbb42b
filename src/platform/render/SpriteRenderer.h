#pragma once
// Draws a sprite image centred on its object, `size` world units large, tinted by `color`.
// A script may show a sprite of its own instead (`setSprite`), drawn at its pixels per unit and
// around its pivot. With `readable` set, the image's pixels are kept on the CPU side so scripts
// can copy and write them (`currentSprite`).
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace plat {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() { setDrawKind(DrawKind::Sprite); }
    AssetPath sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    // Degrees the art is drawn turned on its object, for art drawn at another angle than the
    // object's own axes (a blade that must point ahead whichever way its object is turned).
    float angle = 0;
    bool readable = false;
    std::shared_ptr<Material> material;  // null: the default look

    // The sprite shown now: the one a script set, else one made from the image file (its whole
    // picture, pivot at the centre, `size` wide). Null when there is no image or it cannot be read;
    // the texture of an image that is not `readable` cannot be copied.
    std::shared_ptr<Sprite> currentSprite();
    void setSprite(std::shared_ptr<Sprite> s) { shown_ = std::move(s); }
    // The sprite a script set, or null when the image file is drawn.
    const std::shared_ptr<Sprite>& scriptSprite() const { return shown_; }

private:
    // The sprite made from the image file, with what it was made from. It is remembered, not a
    // value: a renderer assigned from another (a pooled spawn reset to its template's values) keeps
    // the sprite it made, and `currentSprite` makes it again only when the image, its readability or
    // the size differ.
    struct FromFile {
        std::shared_ptr<Sprite> sprite;
        std::string path;
        bool readable = false;
        float width = 0;

        FromFile() = default;
        FromFile(const FromFile&) {}
        FromFile& operator=(const FromFile&) { return *this; }
    };

    std::shared_ptr<Sprite> shown_;
    FromFile fromFile_;
};

}  // namespace plat
