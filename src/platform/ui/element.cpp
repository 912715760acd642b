/*
 * Reports whether an element is running below a canvas that is running too.
 */
#include "platform/ui/element.h"

#include "platform/ui/canvas.h"

namespace fm {

bool Element::IsShown() const {
  if (!IsRunning()) return false;
  const Canvas* canvas = Object().GetInParent<Canvas>();
  return canvas && canvas->IsRunning();
}

}  // namespace fm
