#include "interaction/items/automatic_target_collectors.h"

#include "interaction/placers/notification_based_item_placer.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

REGISTER_COMPONENT(AutomaticTargetCollectors);

void AutomaticTargetCollectors::Describe(Type<AutomaticTargetCollectors>& type) {
  type.Base<ItemCollection>();
  type.Field("_targetItemPlacer", &AutomaticTargetCollectors::_targetItemPlacer);
  type.Field("isNormalObject", &AutomaticTargetCollectors::isNormalObject);
}

void AutomaticTargetCollectors::OnCheck() const {
  ItemCollection::OnCheck();
  Require(isNormalObject || _targetItemPlacer, "it needs a _targetItemPlacer unless it isNormalObject");
}

void AutomaticTargetCollectors::OnInteraction() {
  if (isNormalObject) return ItemCollection::OnInteraction();
  if (!_targetItemPlacer || !_targetItemPlacer->canPlaceObjects) return;

  constexpr float kFlightTime = 0.4f;
  ApplyObjectOnPoint(_targetItemPlacer->Object().Position() + offsetVectorForPlacement, kFlightTime, Vec3(0), false);
  _targetItemPlacer->OnInteraction();
  for (MeshRenderer* renderer : _targetItemPlacer->meshObjects) {
    if (renderer) renderer->SetEnabled(!isPlacerVisibilityBlocker);
  }
  isInteractable = false;
  SetEnabled(false);
  ManipulateActivationObjects();
}

void AutomaticTargetCollectors::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<AutomaticTargetCollectors>(other);
  if (!placeholder || placeholder->itemName != itemName) return;
  isNormalObject = placeholder->isNormalObject;
  _targetItemPlacer = placeholder->_targetItemPlacer;
  TakeItemValuesFrom(placeholder);
  other.Object().SetActive(false);
}

}  // namespace fm
