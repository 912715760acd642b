#include "platform/scene/scene_manager.h"

#include <malloc.h>

#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"
#include "platform/scene/lifecycle.h"

namespace fm {
namespace {

/// Counted in frames and not by the wall clock, so that a run repeats exactly.
constexpr int kBackgroundLoadFrames = 3;

}  // namespace

std::shared_ptr<SceneLoad> SceneManager::Request(std::string name, int frames) {
  // Whoever waits for a load that is overtaken is released with the one that replaces it.
  std::shared_ptr<SceneLoad> state = pending_ ? pending_->state : std::make_shared<SceneLoad>();
  if (pending_) frames = std::min(frames, pending_->framesLeft);
  pending_ = {std::move(name), frames, state};
  return state;
}

void SceneManager::Load(std::string name) { Request(std::move(name), 0); }

std::shared_ptr<const SceneLoad> SceneManager::LoadInBackground(std::string name) {
  return Request(std::move(name), kBackgroundLoadFrames);
}

void SceneManager::FinishLoads() {
  if (!pending_) return;
  if (pending_->framesLeft > 0) {
    pending_->state->progress = 1 - float(pending_->framesLeft--) / (kBackgroundLoadFrames + 1);
    return;
  }
  const PendingLoad load = *std::exchange(pending_, std::nullopt);
  LoadNow(load.name);
  *load.state = {.progress = 1, .isDone = true};
}

void SceneManager::LoadNow(const std::string& name) {
  const std::vector<ObjectDefinition>& definitions = Use<TemplateLibrary>().Scene(name);
  onSceneLeaving.Raise(name);
  Lifecycle& life = Use<Lifecycle>();
  for (std::vector<SceneObject*> leaving;; life.DestroyNow(leaving)) {  // a last hook may leave something behind
    leaving = roots_;
    std::erase_if(leaving, [](const SceneObject* root) { return root->survivor_; });
    if (leaving.empty()) break;
  }
  life.FreeDestroyed();
  // What the old scene held lies in holes between what lives on, and would stay resident while the new one is built
  // beside it: handing those pages back takes a millisecond or two.
  malloc_trim(0);
  activeScene_ = name;
  life.RefreshActive(ObjectBuilder::BuildScene(definitions));
  onSceneLoaded.Raise(name);
}

void SceneManager::UnloadEverything() {
  while (!roots_.empty()) Use<Lifecycle>().DestroyNow(std::vector(roots_));
  Use<Lifecycle>().FreeDestroyed();
}

SceneObject& SceneManager::CreateAsleep(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  object->parent_ = parent;
  object->dying_ = parent && parent->dying_;
  object->Siblings().push_back(object);
  return *object;
}

SceneObject& SceneManager::Create(std::string name, SceneObject* parent) {
  SceneObject& object = CreateAsleep(std::move(name), parent);
  Use<Lifecycle>().RefreshActive(object);
  return object;
}

SceneObject& SceneManager::Spawn(const Template& original, const Placement& placement) {
  if (!original) throw MissingReference("spawned an empty template");
  return ObjectBuilder::Spawn(Use<TemplateLibrary>().Get(original.name), placement);
}

SceneObject& SceneManager::Spawn(const SceneObject& original, const Placement& placement) {
  return ObjectBuilder::Copy(original, placement);
}

SceneObject* SceneManager::FindByName(std::string_view path, Search search) const {
  const size_t slash = path.find('/');
  SceneObject* found = nullptr;
  Visit(search, [&](SceneObject& object) {
    if (found || object.Name() != path.substr(0, slash)) return;
    SceneObject* match = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
    if (match && (search == Search::All || match->IsActive())) found = match;
  });
  return found;
}

SceneObject* SceneManager::FindByTag(std::string_view tag, Search search) const {
  SceneObject* found = nullptr;
  Visit(search, [&](SceneObject& object) {
    if (!found && object.HasTag(tag)) found = &object;
  });
  return found;
}

std::vector<SceneObject*> SceneManager::FindAllByTag(std::string_view tag, Search search) const {
  std::vector<SceneObject*> found;
  Visit(search, [&](SceneObject& object) {
    if (object.HasTag(tag)) found.push_back(&object);
  });
  return found;
}

}  // namespace fm
