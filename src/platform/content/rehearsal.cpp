#include "platform/content/rehearsal.h"

#include <unordered_set>

#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"

namespace fm {
namespace {

/// Each of those that fields have named since the last call, once.
std::vector<Template> TakeNamed() {
  const std::vector<std::string> names = Use<TemplateLibrary>().TakeMentioned();
  const std::set<std::string> distinct(names.begin(), names.end());
  return std::vector<Template>(distinct.begin(), distinct.end());
}

}  // namespace

// Mentions left over from earlier loading are dropped, so that the first attempt reports its own.
Rehearsal::Rehearsal() : runningRoots_(ObjectBuilder::ExchangeRoots({})) { TakeNamed(); }

Rehearsal::~Rehearsal() {
  while (!Scenes().Roots().empty()) Scenes().Roots().back()->DestroyNow();
  ObjectBuilder::ExchangeRoots(std::move(runningRoots_));
}

std::vector<Template> Rehearsal::Attempt(const std::function<void()>& build) {
  try {
    build();
    return TakeNamed();
  } catch (const ContentError& error) {
    faults_.emplace(error.what());
    // Names gathered before the error go too, or the next attempt would return them.
    TakeNamed();
    return {};
  }
}

std::vector<Template> Rehearsal::BuildScene(const std::string& name) {
  return Attempt([&] { ObjectBuilder::BuildScene(Use<TemplateLibrary>().Scene(name)); });
}

void Rehearsal::Spawn(const std::vector<Template>& templates) {
  for (const Template& original : templates) {
    // If A names B and B names A, the inner A is skipped because it still stands. It is erased
    // afterwards, so a later mention elsewhere builds it again.
    if (!standing_.insert(original.name).second) continue;
    SpawnAndRemove(original);
    standing_.erase(original.name);
  }
}

void Rehearsal::SpawnAndRemove(const Template& original) {
  std::unordered_set<const SceneObject*> before;
  Scenes().Visit(Search::All, [&](const SceneObject& object) { before.insert(&object); });
  Spawn(Attempt([&] { Scenes().Spawn(original, {.wake = false}); }));
  // What it put under other parents goes too, or the next template could lean on it.
  std::vector<SceneObject*> added;
  Scenes().Visit(Search::All, [&](SceneObject& object) {
    if (!before.contains(&object)) added.push_back(&object);
  });
  for (SceneObject* object : added) object->DestroyNow();
}

}  // namespace fm
