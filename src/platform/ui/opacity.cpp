/*
 * Registers the fading component and describes its alpha as 0 to 1.
 */
#include "platform/ui/opacity.h"

#include "platform/content/type.h"

namespace fm {

REGISTER_COMPONENT(Opacity);

void Opacity::Describe(Type<Opacity>& type) { type.Field("alpha", &Opacity::alpha).Within(0, 1); }

}  // namespace fm
