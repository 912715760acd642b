#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// The texts of the network trial, in which two clients each create a cube and try every kind of remote call.
class TextClass : public Component {
 public:
  static void Describe(Type<TextClass>& type);
  void BackButton();

  Ref<Text> counterText, statusText, numberText, StringText, floatText, boolText;
};

/// Looks for a second client, and then switches the spawner on.
class NetworkTrial : public Component {
 public:
  static void Describe(Type<NetworkTrial>& type);
  void OnStarted() override;

  Ref<SceneObject> spawner;
};

/// Creates this client's cube. The one who came second makes the calls, which both receive.
class InstantiateCube : public Component {
 public:
  static void Describe(Type<InstantiateCube>& type);
  void OnCreated() override;
  void OnStarted() override;

  /// The master's, and the other's. Each is made where its own file puts it.
  std::array<Template, 2> cubes;
  Ref<TextClass> customTexts;

 private:
  void StartCounting() { isCounting = true; }
  void Names();
  void SendData(int num, const std::string& str, float f, bool once);
  Routine Count(bool isMaster);

  bool isCounting = false;
};

/// After two seconds, glides to the object tagged "Respawn".
class MoveCube : public Component {
 public:
  static void Describe(Type<MoveCube>& type);
  void OnStarted() override { Start(Glide()); }

  float smoothing = 1;  // of the way that is left, a second

 private:
  Routine Glide();
};

}  // namespace fm
