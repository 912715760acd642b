#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A door or a drawer of a showroom piece, which eases open or shut.
class FurniturePiece : public Component {
 public:
  NESTED_NAMED_ENUM(Kind, Drawer, Door);
  NESTED_NAMED_ENUM(Side, Left, Right, Middle);

  static void Describe(fm::Type<FurniturePiece>& type);
  void sandAnimOpen() { open = !open; }
  void sandAnimOn(bool isOn) { animOn = isOn; }

  void OnCheck() const override;
  void OnStarted() override;
  void OnFrame() override;

  Kind Type = Kind::Drawer;
  Side Direction = Side::Left;
  bool open = false;
  /// It stands still without this.
  bool animOn = false;
  float drawerRange = 1.2f;  // its depth over this is how far it slides
  float doorRange = 90;      // degrees

 private:
  Quat OpenRotation() const;
  Vec3 Slide() const;

  Vec3 firstPosition_{0};
  Quat firstRotation_ = kNoRotation;
};

}  // namespace fm
