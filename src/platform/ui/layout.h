#pragma once

#include "platform/ui/element.h"
#include "platform/ui/rect.h"

namespace fm {

/// Places the active children that have a `Rect`, in their order, by writing their local positions every frame.
class Layout : public Element {
 public:
  static void Describe(Type<Layout>& type);

  /// What the children need, padding included.
  Vec2 ContentSize() const;
  void Arrange() override;

  Vec2 spacing{12};
  Vec2 padding{0};
  /// Where the children sit together when there is room to spare.
  Spot align = Spot::Centre;

 protected:
  virtual int ChildrenInLine() const = 0;

 private:
  /// Calls `visit(Rect&, Vec2 size, Vec2 corner, Vec2 lineSize)`. `corner` is the top left corner of the child's cell,
  /// counted from the start of its line and down from the top of the first. Gives the size of all lines.
  template <class Visitor>
  Vec2 VisitCells(Vec2 room, Visitor visit) const;
};

/// Left to right.
class Row : public Layout {
  int ChildrenInLine() const override { return Object().ChildCount(); }
};

/// Top to bottom.
class Column : public Layout {
  int ChildrenInLine() const override { return 1; }
};

/// In rows of `columns` children.
class Grid : public Layout {
 public:
  static void Describe(Type<Grid>& type);

  int columns = 4;

 private:
  int ChildrenInLine() const override { return columns; }
};

/// Sizes its object's `Rect` to the layout or the text on the same object, or else to the first text inside it.
class FitContent : public Element {
 public:
  static void Describe(Type<FitContent>& type);

  void OnCheck() const override;
  void Arrange() override;

  Extents fit = Extents::Height;
  /// Around a text.
  Vec2 padding{0};
  /// A text that sets the width wraps at this.
  float widest = 1200;
};

}  // namespace fm
