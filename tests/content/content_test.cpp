#include "platform/base/data_files.h"
#include "platform/content/rehearsal.h"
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

TEST_F(ContentTest, EveryFileParsesAndEveryPlainTemplateExpands) {
  for (const std::string& name : DataFiles::List("content", ".yaml")) {
    ExpectSound([&] {
      const Node& file = LoadContent(name);
      if (name.starts_with("templates/") && !file.Find("params")) Use<TemplateLibrary>().Get(name);
    });
  }
}

TEST_F(ContentTest, EverySceneBuildsWithEveryTemplateThatItCanSpawn) {
  for (const std::string& scene : TemplateLibrary::SceneNames()) {
    {
      Rehearsal rehearsal;
      rehearsal.Spawn(rehearsal.BuildScene(scene));
      for (const std::string& fault : rehearsal.Faults()) ADD_FAILURE() << scene << ": " << fault;
    }
    RunFrames(1);  // frees what it has built
  }
}

}  // namespace
}  // namespace fm
