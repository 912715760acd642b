/*
 * Places children in lines and fits a rectangle to its content. One walk over the children serves
 * both measuring and placing: it measures a line, then visits its cells. `Arrange` runs it twice,
 * since the total height must be known before the first child can be placed. Fitting asks a layout
 * or a text for its size and has the layout place its children again if the rectangle changed.
 */
#include "platform/ui/layout.h"

#include <span>

#include "platform/content/type.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

// Null for a child that takes no cell: it is switched off or has no `Rect`.
Rect* CellOf(const SceneObject* child) { return child->IsActiveSelf() ? child->Get<Rect>() : nullptr; }

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(FitContent);

void Layout::Describe(Type<Layout>& type) {
  type.Field("spacing", &Layout::spacing);
  type.Field("padding", &Layout::padding);
  type.Field("align", &Layout::align);
}

template <class Visitor>
Vec2 Layout::VisitCells(Vec2 room, Visitor visit) const {
  std::span<SceneObject* const> rest = Object().Children();
  // Starting at minus one spacing cancels the gap added before the first line; `line` does the
  // same across. Widths 100 and 60 with spacing 12 give -12, 100, 172.
  Vec2 total{0, -spacing.y};
  while (!rest.empty()) {
    Vec2 line{-spacing.x, 0};
    size_t end = 0;
    int count = 0;
    for (; end < rest.size() && count < ChildrenInLine(); ++end) {
      if (const Rect* rect = CellOf(rest[end])) {
        const Vec2 size = rect->SizeIn(room);
        line = {line.x + spacing.x + size.x, std::max(line.y, size.y)};
        ++count;
      }
    }
    // Only children without a cell were left, so no empty line or gap is added.
    if (count == 0) break;

    Vec2 corner{0, total.y + spacing.y};
    for (const SceneObject* child : rest.first(end)) {
      if (Rect* rect = CellOf(child)) {
        // The size is read again after the visit to advance the corner, so a visitor may move a
        // child but must not resize it.
        visit(*rect, rect->SizeIn(room), corner, line);
        corner.x += rect->SizeIn(room).x + spacing.x;
      }
    }
    total = {std::max(total.x, line.x), corner.y + line.y};
    rest = rest.subspan(end);
  }
  // Without any cells the total is still minus one spacing, which must not come out as a negative
  // size.
  return glm::max(total, Vec2(0));
}

Vec2 Layout::ContentSize() const {
  return VisitCells(BoxOf(Object()).size, [](auto&&...) {}) + 2.0f * padding;
}

void Layout::Arrange() {
  const Vec2 room = BoxOf(Object()).size;
  const Vec2 inner = room - 2.0f * padding;
  const Vec2 side = FractionOf(align);
  const float height = VisitCells(room, [](auto&&...) {}).y;
  const float top = -inner.y / 2 + (inner.y - height) * side.y + height;
  VisitCells(room, [&](Rect& rect, Vec2 size, Vec2 corner, Vec2 line) {
    const Vec2 wanted{-inner.x / 2 + (inner.x - line.x) * side.x + corner.x,
                      top - corner.y - line.y + (line.y - size.y) * side.y};
    // Moving by the difference from the present corner works for any anchor and pivot, and changes
    // nothing once the child is in place.
    rect.SetOffset(rect.Offset() + wanted - rect.AreaIn(room).min);
  });
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>();
  type.Field("columns", &Grid::columns).AtLeast(1);
}

void FitContent::Describe(Type<FitContent>& type) {
  type.Field("fit", &FitContent::fit);
  type.Field("padding", &FitContent::padding);
  type.Field("widest", &FitContent::widest).AtLeast(1);
}

// `Arrange` uses the `Rect` without testing for it.
void FitContent::OnCheck() const { Require(Object().Get<Rect>(), "FitContent needs a Rect"); }

void FitContent::Arrange() {
  Rect& rect = *Object().Get<Rect>();
  Layout* layout = Object().Get<Layout>();
  // Stays as it is when there is neither a layout nor a text.
  Vec2 wanted = rect.size;
  if (layout) {
    wanted = layout->ContentSize();
  } else if (Text* text = Object().GetInChildren<Text>()) {
    // Padding is taken off before wrapping and added back after: with `widest` 1200 and padding
    // 10, the text wraps at 1180.
    wanted = text->PreferredSize((Includes(fit, 0) ? widest : rect.Size().x) - 2 * padding.x) + 2.0f * padding;
  }
  const Vec2 before = rect.size;
  rect.size = {Includes(fit, 0) ? wanted.x : before.x, Includes(fit, 1) ? wanted.y : before.y};
  // The layout may have placed its children for the old size already.
  if (layout && layout->IsEnabled() && rect.size != before) layout->Arrange();
}

}  // namespace fm
