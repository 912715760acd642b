#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fm {

/// What both consent panels have.
class ConsentPanel : public Component {
 public:
  static void Describe(Type<ConsentPanel>& type);

  Ref<SceneObject> GDPR_Panel;
  /// Empty: the address in the settings.
  std::string privacyPolicyURL;

 protected:
  void OpenPolicy() const;
  /// Stores the answer and tells the ad service.
  static void RecordConsent(bool given);
};

/// Asks for consent on the first run, and holds the game clock until it is answered.
class GDPRPanelHandler : public ConsentPanel {
 public:
  static void Describe(Type<GDPRPanelHandler>& type);

  void OnPrivacyPolicy();
  void OnAccept();
  void OnDecline();

  void OnStarted() override;

  /// Active while consent is given or has not been asked for.
  Ref<SceneObject> mAnalytics;
  Ref<SceneObject> adsHandler;

 private:
  void Answer(bool given);
};

/// Lets the player change the answer in the settings.
class GDPRInMenu : public ConsentPanel {
 public:
  static void Describe(Type<GDPRInMenu>& type);

  void OnPrivacyPolicy();
  void OnAccept();
  void OnDecline();

  void OnEnabled() override;

  Ref<SceneObject> ToastMessage;

 private:
  void Answer(bool given);
};

/// Keeps its object across scenes.
class GDPROnLoad : public Component {
 public:
  void OnStarted() override { Object().KeepAcrossScenes(); }
};

}  // namespace fm
