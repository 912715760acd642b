/*
 * Fills a fixed set of child rows with hints, where a row that is active counts as taken.
 */
#include "core/guidance/hint_rows.h"

#include "platform/platform.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(HintRows);

void HintRows::Describe(Type<HintRows>& type) { type.Field("emptyNote", &HintRows::emptyNote); }

SceneObject* HintRows::GetNextHintSlot() const {
  // With five empty rows, the child at index 4 is taken first, then the one at 3.
  for (int i = Object().ChildCount() - 1; i >= 0; --i) {
    if (!Object().Child(i).IsActiveSelf()) return &Object().Child(i);
  }
  return nullptr;
}

void HintRows::Show(const std::string& hint) {
  const Ref<SceneObject> row = GetNextHintSlot();
  // The row is still inactive here, so the search for its text has to include inactive objects.
  row->GetInChildren<Text>(Search::All)->text = hint;
  row->SetActive(true);
  if (emptyNote) emptyNote->SetActive(false);
  if (auto* scroll = Object().GetInParent<ScrollArea>()) scroll->SetPosition({0, 1});
}

void HintRows::ResetAllHintSlots() {
  for (SceneObject* row : Object().Children()) row->SetActive(false);
  if (emptyNote) emptyNote->SetActive(true);
}

}  // namespace fm
