/*
 * Registers the fields of a hint and of a step's list of hints, so that content can fill them by
 * name.
 */
#include "core/guidance/hint.h"

#include "interaction/items/item_name.h"
#include "platform/platform.h"

namespace fm {

// The header only declares ItemName, so the default item is set here, where its values are known.
Hint::Hint() : itemToPurchase(ItemName::CROWBAR) {}

void Hint::Describe(Type<Hint>& type) {
  type.Field("hint", &Hint::hint).Required();
  type.Field("costToReveal", &Hint::costToReveal).AtLeast(0);
  type.Field("hasBuyOption", &Hint::hasBuyOption);
  type.Field("itemToPurchase", &Hint::itemToPurchase);
  type.Field("contextIndex", &Hint::contextIndex);
}

void ContextualHints::Describe(Type<ContextualHints>& type) { type.Field("hints", &ContextualHints::hints); }

}  // namespace fm
