#pragma once

#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "support/quiet_house.h"

namespace fm {

/// The quiet house with the teacher standing still, and scripts tried out in the street at `kSpot`.
class LevelObjectTest : public QuietHouse {
 protected:
  static inline const Vec3 kSpot{10, 0, -10.5f};

  LevelObjectTest() {
    Open();
    Day().Deactivate();
    Constant::CurrEP = 2;
  }

  /// Builds a zone at the spot, with `more` keys, and lets it start.
  SceneObject& AddZone(const std::string& more) {
    SceneObject& zone = Build("{from: levels/zone, position: [10, 0, -10.5], " + more + "}");
    RunFrames(2);
    return zone;
  }

  /// The same for an object of the class `as` with its own button, and the inactive children A, B and C.
  SceneObject& AddObject(const std::string& as, const std::string& fields) {
    constexpr std::string_view kObject = R"({{from: approach/object, position: [10, 0, -10.5], with: {{as: {0}}},
      {0}: {{{1}}}, children: [{{name: A, active: false}}, {{name: B, active: false}}, {{name: C, active: false}}]}})";
    SceneObject& object = Build(fmt::format(kObject, as, fields));
    RunFrames(2);
    return object;
  }

  void Bring(SceneObject* who, Vec3 place = kSpot) {
    who->SetPosition(place);
    RunFrames(4);
  }
  void SendAway(SceneObject* who) { Bring(who, kSpot - kRight * 8.0f); }
  static bool IsWon() { return Hub().mhud->isLevelCompleted; }
  static float Yaw(const SceneObject* object) { return SignedAngle(object->LocalEuler().y); }
};

}  // namespace fm
