#include <set>

#include "platform/base/data_files.h"
#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"
#include "support/game_test.h"

namespace fm {
namespace {

using ContentTest = GameTest;

/// Bad content is reported file by file, so that one run shows all of it.
template <class Load>
void ExpectSound(Load load) {
  try {
    load();
  } catch (const ContentError& error) {
    ADD_FAILURE() << error.what();
  }
}

/// Each template is spawned beside the one that names it, as in the game, and beside no other.
void SpawnAllMentioned(std::set<std::string>& tried) {
  for (const std::string& name : Use<TemplateLibrary>().TakeMentioned()) {
    if (!tried.insert(name).second) continue;
    std::set<const SceneObject*> before;
    Scenes().Visit(Search::All, [&](const SceneObject& object) { before.insert(&object); });
    ExpectSound([&] { Scenes().Spawn(Template(name), {.wake = false}); });
    SpawnAllMentioned(tried);
    // What it put under other parents goes too, or the next template could lean on it.
    std::vector<SceneObject*> added;
    Scenes().Visit(Search::All, [&](SceneObject& object) {
      if (!before.contains(&object)) added.push_back(&object);
    });
    for (SceneObject* object : added) object->DestroyNow();
  }
}

TEST_F(ContentTest, EveryFileParsesAndEveryPlainTemplateExpands) {
  for (const std::string& name : DataFiles::List("content", ".yaml")) {
    ExpectSound([&] {
      const Node& file = LoadContent(name);
      if (name.starts_with("templates/") && !file.Find("params")) Use<TemplateLibrary>().Get(name);
    });
  }
}

TEST_F(ContentTest, EverySceneBuildsWithEveryTemplateThatItCanSpawn) {
  TemplateLibrary& library = Use<TemplateLibrary>();
  for (const std::string& scene : TemplateLibrary::SceneNames()) {
    SCOPED_TRACE(scene);
    ExpectSound([&] {
      ObjectBuilder::BuildScene(library.Scene(scene));
      std::set<std::string> tried;
      SpawnAllMentioned(tried);
    });
    library.TakeMentioned();
    while (!Scenes().Roots().empty()) Scenes().Roots().back()->DestroyNow();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace fm
