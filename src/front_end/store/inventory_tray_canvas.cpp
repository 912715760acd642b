/*
 * Registers the tray component and exposes its store button to scene data as a reference not
 * marked required.
 */
#include "front_end/store/inventory_tray_canvas.h"

#include "front_end/widgets/scale_anim.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InventoryTrayCanvas);

void InventoryTrayCanvas::Describe(Type<InventoryTrayCanvas>& type) {
  type.Field("openStoreButton", &InventoryTrayCanvas::openStoreButton);
}

}  // namespace fm
