#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"

namespace fm::playtest {

/// Every object that a name, a path, `tag:Name` or `Class.field` can mean, the active ones first.
std::vector<SceneObject*> FindObjects(const std::string& name);
/// The active one nearest to the view. Throws `StepFailed` when there is none.
SceneObject& NeedObject(const std::string& name);

/// Every button that an object's name, a text on it, a binding or a field can mean.
std::vector<Button*> FindButtons(const std::string& name);
/// Why a finger cannot work it; empty when one can.
std::string Obstacle(const Button& button);
/// The topmost that a finger can work, or null.
Button* FindUsableButton(const std::string& name);
/// Throws `StepFailed`, with the reason, when a finger can work none.
Button& NeedButton(const std::string& name);
/// Every button that a finger can work.
std::vector<Button*> UsableButtons();

/// Active and, on a canvas, shown.
bool IsVisible(const SceneObject& object);
/// The printed value of `Class.field`; none without a live component. An unknown class or field is a `BadScript`.
std::optional<std::string> FieldValue(const std::string& name);
/// Throws `BadScript` unless the class and the field exist.
void CheckFieldName(const std::string& name);

}  // namespace fm::playtest
