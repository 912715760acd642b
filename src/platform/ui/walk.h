#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect.h"

namespace fm {
namespace detail {

template <class Visit>
void ForEachElement(const SceneObject& object, Visit&& visit) {
  for (Component* component : object.Components()) {
    auto* element = dynamic_cast<Element*>(component);
    if (element && element->IsEnabled()) visit(*element);
  }
}

template <class Before, class After>
void WalkObject(const SceneObject& object, Appearance appearance, Before& before, After& after) {
  if (const Rect* rect = object.Get<Rect>(); rect && rect->clip) {
    appearance.clip = appearance.clip.Within(appearance.box.Bounds());
  }

  ForEachElement(object, [&](const Element& element) { element.Shade(appearance); });
  ForEachElement(object, [&](Element& element) { before(element, appearance); });
  for (const SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
    Appearance inner = appearance;
    inner.box = BoxIn(appearance.box, *child);
    WalkObject(*child, inner, before, after);
  }
  ForEachElement(object, [&](Element& element) { after(element, appearance); });
}

}  // namespace detail

/// Visits every shown element in the order of drawing. Both visitors take `(Element&, const Appearance&)`; `before`
/// runs ahead of the object's children and `after` behind them. Neither may change the tree.
template <class Before, class After>
void WalkInterface(Vec2 screen, Before&& before, After&& after) {
  for (const Canvas* canvas : Canvas::Shown()) {
    if (const std::optional<ScreenBox> box = canvas->Box()) {
      detail::WalkObject(canvas->Object(), {.box = *box, .clip = {Vec2(0), screen}}, before, after);
    }
  }
}

}  // namespace fm
