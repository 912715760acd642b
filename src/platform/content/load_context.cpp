/*
 * Resolves a path to scene objects in two stages: `Candidates` gathers what the path could mean,
 * and `Nearest` picks the one least remote from the owner or fails on a tie. Between the two,
 * `Find` and `FindAnchor` drop candidates that do not qualify. The owner may change between
 * lookups, but the name index is built once for a context, so the objects to be found by a bare
 * name must exist before the first such lookup.
 */
#include "platform/content/load_context.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/content/type_info.h"
#include "platform/scene/scene_manager.h"

namespace fm {
namespace {

/// Steps up from `from` to the nearest ancestor that holds `to`, then steps down from there.
std::pair<int, int> Remoteness(const SceneObject* from, const SceneObject& to) {
  // Pairs compare by `up` first, so a deep descendant beats a sibling. From Room/Desk, Room/Lamp
  // is {1, 1}. Without a shared ancestor both counts run past the roots: Yard/Lamp is {2, 2}.
  int up = 0;
  for (; from && !to.IsInside(*from); from = from->Parent()) ++up;
  int down = 0;
  for (const SceneObject* object = &to; object != from; object = object->Parent()) ++down;
  return {up, down};
}

[[noreturn]] void FailUnknown(const Node& path) {
  const std::string_view text = path.Text();
  std::vector<std::string> names;
  const bool nested = text.find('/') != std::string_view::npos && !text.starts_with('.');
  const std::string_view first = text.substr(0, text.find('/'));
  const std::string_view last = text.substr(text.rfind('/') + 1);
  // For "A/B" the suggestions come from below an A, if there is one; if not, A itself is reported
  // as the unknown name.
  if (const SceneObject* top = nested ? Scenes().FindByName(first, Search::All) : nullptr) {
    top->Visit(Search::All, [&](const SceneObject& object) { names.push_back(object.Name()); });
  } else {
    Scenes().Visit(Search::All, [&](const SceneObject& object) { names.push_back(object.Name()); });
    if (nested) path.Fail(fmt::format("no object '{}'{}", first, Suggestion(first, names)));
  }
  // The wanted name may exist elsewhere in the scene, and suggesting the very name that just
  // failed would not help.
  std::erase(names, last);
  path.Fail(fmt::format("no object '{}'{}", text, Suggestion(last, names)));
}

}  // namespace

struct LoadContext::Index {
  // The keys hold no text of their own, so the names they view must stay alive and unchanged as
  // long as the index.
  std::unordered_map<std::string_view, std::vector<SceneObject*>> byName;
};

LoadContext::LoadContext(SceneObject* owner) : owner_(owner) {}
LoadContext::~LoadContext() = default;

std::vector<SceneObject*> LoadContext::Candidates(const Node& path) {
  std::string_view rest = path.Text();
  // Takes the part before the next slash off `rest`: "A/B/C" yields "A" and leaves "B/C". The last
  // part has no slash after it, hence the `min`.
  const auto step = [&rest] {
    const std::string_view name = rest.substr(0, rest.find('/'));
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    return name;
  };
  std::vector<SceneObject*> starts;
  if (rest.starts_with('.')) {
    SceneObject* start = owner_;
    // Each "." stays put and each ".." climbs one level. Climbing past a root leaves `start` null
    // and ends the loop.
    while (start && rest.starts_with('.')) {
      if (step() == "..") start = start->Parent();
    }
    if (start) starts = {start};
    if (!start && !rest.empty()) {  // above a root are the scene's other roots
      const std::string_view name = step();
      std::ranges::copy_if(Scenes().Roots(), std::back_inserter(starts), [&](auto* r) { return r->Name() == name; });
    }
  } else {
    if (!index_) {
      index_ = std::make_unique<Index>();
      Scenes().Visit(Search::All, [&](SceneObject& object) { index_->byName[object.Name()].push_back(&object); });
    }
    starts = index_->byName[step()];
  }
  if (rest.empty()) return starts;
  std::vector<SceneObject*> found;
  // With an A inside another A, both starts can lead to the same B. Listed twice, it would tie
  // with itself in `Nearest` and fail as ambiguous.
  for (const SceneObject* start : starts) {
    SceneObject* object = start->Find(rest);
    if (object && std::ranges::find(found, object) == found.end()) found.push_back(object);
  }
  return found;
}

Referable& LoadContext::Find(const Node& path, Selector select, const std::type_info& wanted) {
  std::vector<SceneObject*> candidates = Candidates(path);
  if (candidates.empty()) FailUnknown(path);
  // Filtering before the choice lets a farther object that has the part win over a nearer one that
  // lacks it. It also separates an unknown name from an object without the part in the messages.
  std::erase_if(candidates, [&](SceneObject* object) { return !select(*object); });
  if (candidates.empty()) path.Fail(fmt::format("'{}' has no {}", path.Text(), ClassName(wanted)));
  return *select(Nearest(std::move(candidates), path));
}

SceneObject& LoadContext::Nearest(std::vector<SceneObject*> candidates, const Node& path) const {
  if (candidates.empty()) FailUnknown(path);
  if (candidates.size() > 1) {
    const auto remoteness = [&](const SceneObject* object) { return Remoteness(owner_, *object); };
    // The best two are enough: the winner, and the runner-up that shows whether there is a tie.
    std::ranges::partial_sort(candidates, candidates.begin() + 2, {}, remoteness);
    if (remoteness(candidates[0]) == remoteness(candidates[1])) {
      path.Fail(fmt::format("'{}' could be {} or {}", path.Text(), candidates[0]->Path(), candidates[1]->Path()));
    }
  }
  return *candidates[0];
}

SceneObject& LoadContext::FindObject(const Node& path) { return Nearest(Candidates(path), path); }

SceneObject& LoadContext::FindAnchor(const Node& path) {
  std::vector<SceneObject*> candidates = Candidates(path);
  // Needs an owner. Left in, the owner itself would win at {0, 0} whenever it shares the anchor's
  // name.
  std::erase_if(candidates, [&](const SceneObject* object) { return object->IsInside(*owner_); });
  return Nearest(std::move(candidates), path);
}

std::vector<Handle> LoadContext::FindAll(const Node& path, Selector select, const std::type_info& wanted) {
  const std::string& text = path.Text();
  if (!text.ends_with("/*")) return {Find(path, select, wanted).GetHandle()};
  std::vector<Handle> handles;
  for (SceneObject* child : FindObject(Node::Scalar(text.substr(0, text.size() - 2), path.Where())).Children()) {
    if (const Referable* part = select(*child)) handles.push_back(part->GetHandle());
  }
  if (handles.empty()) path.Fail(fmt::format("'{}' names no {}", text, ClassName(wanted)));
  return handles;
}

}  // namespace fm
