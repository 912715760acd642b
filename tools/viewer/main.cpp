/*
 * Draws models, templates or rooms offscreen and saves all the shots on one PNG sheet. Run sets up
 * the engine, a sky and the studio, then takes one of three ways: clips go before single subjects,
 * and those before the whole scene. Each way builds its objects first, then lets Prepare switch
 * objects and pass time, and only then aims the camera and shoots. What is thrown on the way ends
 * in main as a message and exit code 2, before a sheet is saved.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/simulation.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"
#include "platform/content/type.h"
#include "platform/render/lights.h"
#include "platform/render/model_library.h"
#include "platform/render/rooms.h"
#include "platform/scene/scene_manager.h"
#include "viewer/studio.h"
#include "viewer/subjects.h"

namespace fm::viewer {
namespace {

constexpr float kEyeHeight = 1.4f;  // metres

struct Options {
  std::vector<std::string> subjects;
  std::string output = "view.png";
  std::string size;
  std::vector<std::string> eyes;
  std::string look;
  // Optional, as 0 is a real angle and the value for "not given" depends on the kind of shot: a
  // portrait falls back to a pitch of 15, a shot from an eye to 0.
  std::optional<float> yaw;
  std::optional<float> pitch;
  std::optional<float> fieldOfView;
  float hour = 12;
  float seconds = 0.5f;
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::vector<std::string> clips;
  int frames = 8;
  bool rooms = false;
  bool each = false;
  int timedFrames = 0;
};

void Declare(CLI::App& app, Options& options) {
  app.add_option("subjects", options.subjects,
                 "Models, folders of models (house) or templates; NAME@PLACE puts one there")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
  app.add_option("--size", options.size, "Of one shot, like 1280x720");
  app.add_option("--eye", options.eyes, "Places to look from, a shot each: x,y,z, or an anchor to stand on");
  app.add_option("--look", options.look, "A place to look at");
  app.add_option("--yaw", options.yaw, "Degrees to the right");
  app.add_option("--pitch", options.pitch, "Degrees down");
  app.add_option("--fov", options.fieldOfView, "Degrees, vertical");
  app.add_option("--hour", options.hour, "The time of day");
  app.add_option("--seconds", options.seconds, "Time that passes first, for animators and particles");
  app.add_option("--show", options.show, "Objects to switch on");
  app.add_option("--hide", options.hide, "Objects to switch off");
  app.add_option("--clips", options.clips, "A row for each of the model's clips that begins with one of these, or all");
  // The lower bound matters to ShootClips, which divides by this number, and to the sheet, which
  // takes it as its column count.
  app.add_option("--frames", options.frames, "Shots in each such row")->check(CLI::Range(1, 32));
  app.add_flag("--rooms", options.rooms, "Two shots of every room");
  app.add_flag("--each", options.each, "A shot of each subject alone");
  app.add_option("--time", options.timedFrames, "Draws each shot this often, and prints how long it takes");
}

glm::ivec2 ShotSize(const Options& options) {
  if (!options.size.empty()) {
    // A side that is no number counts as 0 and is raised to 16, so "1280xabc" gives 1280x16.
    const std::vector<std::string_view> sides = Split(options.size, 'x');
    return {std::max(ParseInt(sides.front()).value_or(0), 16), std::max(ParseInt(sides.back()).value_or(0), 16)};
  }
  if (options.each || !options.clips.empty()) return {220, 240};
  return options.rooms || options.eyes.size() > 1 ? glm::ivec2(640, 360) : glm::ivec2(1280, 720);
}

// Needs the subjects in the scene already, as it finds objects by name. Those to show come first,
// so a name in both lists ends up hidden.
void Prepare(const Options& options) {
  for (const bool shown : {true, false}) {
    for (const std::string& name : shown ? options.show : options.hide) {
      SceneObject* object = Scenes().FindByName(name, Search::All);
      if (!object) throw ContentError("there is no object '" + name + "'");
      object->SetActive(shown);
    }
  }
  // 0.5 seconds make 30 frames. A fraction of a frame still runs a whole one: 0.01 seconds give a
  // limit of 0.6, which frame 0 is below. With 0 no frame runs.
  for (int frame = 0; frame < options.seconds * 60; ++frame) Use<Engine>().RunFrame(1.0 / 60, false);
}

/// From the front and a little to the side, against a plain wall.
void FramePortrait(Studio& studio, const Extent& extent, const Options& options) {
  Camera& camera = studio.GetCamera();
  // Set before the call to Frame, which works out its distance from this angle.
  camera.fieldOfView = options.fieldOfView.value_or(25);
  camera.background = Camera::Background::Color;
  camera.color = {0.42f, 0.62f, 0.6f};
  studio.Frame(extent, FromEuler({options.pitch.value_or(15), options.yaw.value_or(205), 0}));
}

void ShootEach(Studio& studio, const Options& options) {
  for (const std::string& word : options.subjects) {
    for (const std::string& name : Expand(word)) {
      SceneObject& subject = Build(name);
      // Runs anew for each subject, so every name to show or hide must be found each time, or the
      // whole run ends.
      Prepare(options);
      FramePortrait(studio, VisibleExtent(subject), options);
      studio.Shoot(name);
      // Gone before the next one is built, or both would stand in the next shot.
      subject.DestroyNow();
    }
  }
}

void ShootClips(Studio& studio, const Options& options) {
  // Only the first subject is used here, and as the name of a model; it is not expanded as a
  // folder.
  const std::string& model = options.subjects[0];
  for (const Clip& clip : LoadModel(model).clips) {
    const auto names = [&](const std::string& start) { return start == "all" || clip.name.starts_with(start); };
    // Matches by beginning, so "Walk" also picks a clip named "WalkFast".
    if (std::ranges::none_of(options.clips, names)) continue;
    // Doubled braces come out as single ones. For model cat and clip Run this gives {model: cat,
    // Animator: {graph: {model: cat, layers: [{once: Run}]}}}.
    const std::string yaml =
        fmt::format("{{model: {0}, Animator: {{graph: {{model: {0}, layers: [{{once: {1}}}]}}}}}}", model, clip.name);
    SceneObject& figure = ObjectBuilder::Spawn(Use<TemplateLibrary>().Define(ParseContent(yaml, "the command line")));
    Prepare(options);
    // Spreads the shots evenly from the clip's start: 8 frames stand at 0, 0.125 and so on up to
    // 0.875. The end itself is left out, so a looping clip does not show its first pose twice.
    const auto pose = [&](int frame) {
      figure.Get<Animator>()->Play(clip.name, 0, static_cast<float>(frame) / static_cast<float>(options.frames));
      figure.Get<Animator>()->Step(0);
    };
    // Goes through all the poses once before the first shot, so that one camera position fits the
    // whole row. Framing each pose by itself would hide how the figure moves and make its size
    // jump.
    Extent extent;
    for (int frame = 0; frame < options.frames; ++frame) {
      pose(frame);
      extent.Add(VisibleExtent(figure));
    }
    FramePortrait(studio, extent, options);
    for (int frame = 0; frame < options.frames; ++frame) {
      pose(frame);
      // The empty label keeps the later shots of a row from being printed and timed.
      studio.Shoot(frame == 0 ? fmt::format("{} ({:.2f} s)", clip.name, clip.length) : "");
    }
    figure.DestroyNow();
  }
}

void ShootRooms(Studio& studio) {
  SceneObject& camera = studio.GetCamera().Object();
  for (const RoomVolume* room : Scenes().FindAll<RoomVolume>()) {
    // The first box stands for the whole room below, so a room without one has to be skipped.
    if (room->Plan().boxes.empty()) continue;
    const Extent& box = room->Plan().boxes[0];
    const Vec3 middle = Flat(box.Center()) + kUp * (box.least.y + kEyeHeight);
    // The two shots look at each other from opposite ends of a diagonal. In a box of 10 by 5
    // metres the camera stands 3.6 and 1.8 metres from the middle, first to one side and then to
    // the other, so each shot shows what was behind the camera in the other.
    for (const float side : {-0.36f, 0.36f}) {
      camera.SetPosition(middle + Flat(box.Size()) * side);
      camera.LookAt(middle - kUp * 0.2f);
      studio.Shoot(room->Plan().name);
    }
  }
}

void ShootScene(Studio& studio, const Options& options) {
  Extent extent;
  for (const std::string& subject : options.subjects) {
    // Without an '@' this is npos, and substr then keeps the whole word.
    const size_t at = subject.find('@');
    for (const std::string& name : Expand(subject.substr(0, at))) {
      SceneObject& object = Build(name);
      // Looked up after the object is built, so the place can be an object that an earlier subject
      // brought along. All the models of a folder get the same place.
      if (at != std::string::npos) object.SetPose(FindPlace(subject.substr(at + 1)));
      extent.Add(VisibleExtent(object));
    }
  }
  Prepare(options);
  // Holds for rooms and eyes. FramePortrait sets an angle of its own, 25 unless one is given.
  studio.GetCamera().fieldOfView = options.fieldOfView.value_or(60);
  if (options.rooms) return ShootRooms(studio);
  if (options.eyes.empty()) {
    FramePortrait(studio, extent, options);
    return studio.Shoot("all");
  }

  SceneObject& camera = studio.GetCamera().Object();
  for (const std::string& eye : options.eyes) {
    const Pose place = FindPlace(eye);
    // A comma marks coordinates, which are taken as the eye itself. A named anchor is a spot to
    // stand on, so an anchor at height 0 puts the eye at 1.4.
    camera.SetPose({place.position + kUp * (eye.find(',') == std::string::npos ? kEyeHeight : 0), place.rotation});
    if (!options.look.empty()) camera.LookAt(FindPlace(options.look).position);
    // Added to where the camera already faces, be it the anchor's rotation or the place looked at,
    // so a yaw of 10 turns away from that. In a portrait the same options replace the default
    // angles instead.
    camera.SetEuler(camera.Euler() + Vec3(options.pitch.value_or(0), options.yaw.value_or(0), 0));
    studio.Shoot(eye);
  }
}

void Run(const Options& options) {
  // Declared before the studio, so it outlives the studio's window and its reference to a camera
  // in the scene.
  Engine engine(1);
  AddSimulation(engine, "", AudioSystem::Device::None);
  Scenes().Create("Sky").Add<Sky>().timeOfDay = options.hour;
  Studio studio(ShotSize(options), options.timedFrames);
  if (!options.clips.empty()) {
    ShootClips(studio, options);
  } else if (options.each) {
    ShootEach(studio, options);
  } else {
    ShootScene(studio, options);
  }
  // Clips get a row each. Four columns put two rooms of two shots side by side, and 0 lets
  // SaveSheet choose.
  studio.SaveSheet(options.output, !options.clips.empty() ? options.frames : options.rooms ? 4 : 0);
}

}  // namespace
}  // namespace fm::viewer

int main(int count, char** arguments) {
  CLI::App app("Draws models and templates with the game's own renderer into a PNG. Places are in game axes.");
  fm::viewer::Options options;
  fm::viewer::Declare(app, options);
  // Returns from main by itself on bad arguments and after printing the help.
  CLI11_PARSE(app, count, arguments);
  try {
    fm::viewer::Run(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
  }
}
