#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// An invitation's ten seconds. Left unanswered, it ends the connection.
class ReplayConfirmation : public Component {
 public:
  static void Describe(Type<ReplayConfirmation>& type);
  void OnEnabled() override { Start(Lapse()); }

  Ref<Text> Timer;

 private:
  Routine Lapse();
};

/// An invitation's two buttons.
class RematchConfirmationPopup : public Component {
 public:
  static void Describe(Type<RematchConfirmationPopup>& type);
  void RematchAccept();
  void RematchDecline();
};

/// A popup that asks before it invites the opponent.
class ReplayPopUp : public Component {
 public:
  static void Describe(Type<ReplayPopUp>& type);
  void OkPressed();
  void CancelPressed() { Object().SetActive(false); }
};

}  // namespace fm
