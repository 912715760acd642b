#pragma once

#include "interaction/view/interaction_with_view.h"

namespace fm {

/// The look-at interaction of an online avatar, which offers the throw on the match's own screen.
class InteractionWithViewMultiplayer : public InteractionWithView {
 protected:
  void OfferThrow(bool b) override;
};

}  // namespace fm
