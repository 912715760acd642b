#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/element.h"
#include "platform/ui/rect.h"

namespace fm {

/// A window onto a larger child, which a drag or the mouse wheel moves. It clips what sticks out.
class ScrollArea : public Control {
 public:
  static void Describe(Type<ScrollArea>& type);

  /// How far the content is scrolled, 0..1 on each axis: (0, 1) shows its top left corner.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void StopMoving() { velocity_ = Vec2(0); }
  /// Moves the content by canvas units, along the first axis that scrolls.
  void Nudge(float units);

  void OnCheck() const override;
  void OnFrame() override;
  void Arrange() override;
  void Shade(Appearance& appearance) const override;
  void PaintOver(Painter& painter, const Appearance& appearance) override;
  bool TakesDrags() const override { return true; }
  bool Press(Vec2 position) override;
  void Drag(Vec2 position, Vec2 motion) override;
  void Release(bool tapped) override;

  /// A child; the first unless it is named.
  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  /// Shows a thin mark of the position while there is more than fits.
  bool bar = true;
  /// The content has moved, by whatever hand; gives `Position()`.
  Signal<Vec2> onScrolled;
  /// These give the pixel where the finger came down, and where it lifted.
  Signal<Vec2> onDragBegan;
  Signal<Vec2> onDragEnded;

 private:
  Rect& Content() const;
  /// How much of the content does not fit.
  Vec2 Excess() const;
  void Shift(Vec2 units);

  bool held_ = false;
  bool dragging_ = false;
  Vec2 finger_{0};
  Vec2 draggedThisFrame_{0};
  Vec2 velocity_{0};  // canvas units a second
  Vec2 reportedOffset_{0};
  bool moved_ = false;  // listeners may change the tree, so they hear of it outside the layout pass
};

}  // namespace fm
