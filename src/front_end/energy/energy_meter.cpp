#include "front_end/energy/energy_meter.h"

#include "front_end/widgets/scale_anim.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(EnergyMeter);

void EnergyMeter::Describe(Type<EnergyMeter>& type) {
  type.Field("refillBtn", &EnergyMeter::refillBtn);
  type.Field("refillScale", &EnergyMeter::refillScale);
}

}  // namespace fm
