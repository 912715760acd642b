#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A panel of item cells. It is open while its object is active.
class StockInventoyMenu : public Component {
 public:
  void UpdateChildCells();

  void OnEnabled() override { OnMenuShown(); }

 protected:
  virtual void OnMenuShown() { UpdateChildCells(); }
};

}  // namespace fm
