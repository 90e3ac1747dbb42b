/*
 * Recolours one icon of the shot display when the slingshot reports a launch.
 */
#include "slingshot/IconHandler.h"

#include "platform/core/TypeRegistry.h"

void IconHandler::UseShot(int32_t shotNumber) {
    // Shot 1 is icon 0; with three icons, shot 4 stops here.
    if (shotNumber < 1 || shotNumber > static_cast<int32_t>(_icons.size())) return;
    if (plat::UiImage* icon = _icons[static_cast<size_t>(shotNumber - 1)].get()) icon->color = _usedColor;
}

RAGROOM_TYPE(IconHandler) {
    t.field("_icons", &IconHandler::_icons);
    t.field("_usedColor", &IconHandler::_usedColor);
    t.op("UseShot", &IconHandler::UseShot);
}
