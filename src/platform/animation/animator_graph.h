#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/base/named_enum.h"
#include "platform/content/node.h"

namespace fm {

struct Model;

/// A state machine as content describes it (docs/animation.md), shared by all animators that use it.
struct AnimatorGraph {
  static constexpr int kAnyState = -1;
  /// Whichever state the layer's selecting parameter names.
  static constexpr int kSelectedState = -2;

  struct Parameter {
    NESTED_NAMED_ENUM(Kind, Int, Float, Bool, Trigger);
    std::string name;
    Kind kind = Kind::Float;
  };

  /// One animated value of one object.
  struct Channel {
    bool operator==(const Channel&) const = default;

    int node = -1;     // of the model, or -1 for an object that is found by `path`
    std::string path;  // below the animator's object; empty for that object itself
    Track::Property property = Track::Property::Position;
    int morph = 0;
    /// Its keys count from the pose that the object had when they began to play.
    bool relative = false;
  };

  /// A clip, bound to channels.
  struct Motion {
    struct Binding {
      const Track* track;
      int channel;
    };

    float at = 0;      // the blending parameter's value at which it plays alone
    float length = 0;  // seconds
    std::vector<Binding> bindings;
  };

  struct Event {
    float progress = 0;  // 0..1 through the state
    std::string action;
    std::vector<std::string> arguments;
    Location where;
  };

  struct State {
    std::string name;
    std::vector<Motion> motions;  // by rising `at`; none for a state that moves nothing
    int blendBy = -1;             // a parameter
    float speed = 1;
    bool loops = true;
    std::optional<float> fade;  // seconds, into it
    std::vector<Event> events;  // in order
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };
    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    float after = 0;  // the least progress of the state that it leaves
    std::optional<float> fade;
  };

  struct Layer {
    /// -1 when there is none.
    int FindState(std::string_view stateName) const;

    std::string name;
    float weight = 1;
    float fade = 0.2f;  // seconds
    int start = 0;
    int selectBy = -1;          // a parameter
    std::vector<int> selected;  // a state for each of its values, or -1
    std::vector<State> states;
    std::vector<Transition> transitions;
  };

  /// -1 when there is none.
  int FindParameter(std::string_view parameterName) const;

  std::string name;
  const Model* model = nullptr;
  std::vector<Parameter> parameters;
  std::vector<Channel> channels;
  std::vector<Layer> layers;
  std::deque<Track> ownTracks;  // those that are written in the file itself
};

/// Throws a ContentError for anything that is unknown or cannot work.
std::shared_ptr<const AnimatorGraph> ReadAnimatorGraph(const Node& source);

}  // namespace fm
