#include "platform/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"

namespace fm {
namespace {

struct Slot {
  Referable* target = nullptr;
  uint32_t generation = 1;  // never 0, so that the default handle is empty
};

std::vector<Slot> slots;
std::vector<uint32_t> freeSlots;

}  // namespace

Referable* Handle::Target() const {
  return generation != 0 && slots[slot].generation == generation ? slots[slot].target : nullptr;
}

Referable::Referable() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  Slot& slot = slots[freeSlots.back()];
  slot.target = this;
  handle_ = {freeSlots.back(), slot.generation};
  freeSlots.pop_back();
}

Referable::~Referable() { ReleaseHandle(); }

void Referable::ReleaseHandle() {
  if (IsDestroyed()) return;
  slots[handle_.slot] = {nullptr, handle_.generation + 1};
  freeSlots.push_back(handle_.slot);
}

void ThrowMissingReference(const std::source_location& where) {
  // The caller is `Ref<T>::operator*() const [with T = fm::Door]`, which works for incomplete types too.
  std::string_view type = where.function_name();
  type.remove_prefix(type.rfind(' ') + 1);
  if (type.ends_with(']')) type.remove_suffix(1);
  throw MissingReference("followed an empty reference to " + std::string(type));
}

}  // namespace fm
