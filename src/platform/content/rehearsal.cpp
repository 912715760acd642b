#include "platform/content/rehearsal.h"

#include <unordered_set>

#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"

namespace fm {

Rehearsal::Rehearsal() : runningRoots_(ObjectBuilder::ExchangeRoots({})) { Use<TemplateLibrary>().TakeMentioned(); }

Rehearsal::~Rehearsal() {
  while (!Scenes().Roots().empty()) Scenes().Roots().back()->DestroyNow();
  ObjectBuilder::ExchangeRoots(std::move(runningRoots_));
}

std::vector<Template> Rehearsal::BuildScene(const std::string& name) {
  TemplateLibrary& library = Use<TemplateLibrary>();
  try {
    ObjectBuilder::BuildScene(library.Scene(name));
  } catch (const ContentError& error) {
    faults_.emplace_back(error.what());
    return {};
  }
  const std::vector<std::string> names = library.TakeMentioned();
  return std::vector<Template>(names.begin(), names.end());
}

void Rehearsal::Spawn(std::vector<Template> templates) {
  for (size_t i = 0; i < templates.size(); ++i) {
    if (tried_.insert(templates[i].name).second) SpawnAndRemove(templates[i]);
    for (const std::string& name : Use<TemplateLibrary>().TakeMentioned()) templates.emplace_back(name);
  }
}

void Rehearsal::SpawnAndRemove(const Template& original) {
  std::unordered_set<const SceneObject*> before;
  Scenes().Visit(Search::All, [&](const SceneObject& object) { before.insert(&object); });
  try {
    Scenes().Spawn(original, {.wake = false});
  } catch (const ContentError& error) {
    faults_.emplace_back(error.what());
  }
  // What it put under other parents goes too, or the next template could lean on it.
  std::vector<SceneObject*> added;
  Scenes().Visit(Search::All, [&](SceneObject& object) {
    if (!before.contains(&object)) added.push_back(&object);
  });
  for (SceneObject* object : added) object->DestroyNow();
}

}  // namespace fm
