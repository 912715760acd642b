/*
 * Plays an animator graph on a scene object. The graph is shared and constant, while the
 * parameters, layers and hand goals of one object live in a Runtime that is made on first use.
 * Each Step advances the layers, mixes them into one pose, applies it, pulls the hands to their
 * goals and only then sends the clip events. An enabled animator is listed in AnimationSystem,
 * which calls Step.
 */
#include "platform/animation/animator.h"

#include <fmt/core.h>

#include <array>
#include <map>

#include "platform/animation/animation_system.h"
#include "platform/animation/layer_player.h"
#include "platform/animation/pose_mixer.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/render/model/model.h"
#include "platform/scene/guard.h"

namespace fm {

// A graph can be written in place or named as a file; a scalar node is taken as the name.
template <>
struct Codec<Animator::GraphField> {
  static void Read(const Node& node, Animator::GraphField& value, LoadContext&) {
    if (!node.IsScalar()) {
      value.graph = ReadAnimatorGraph(node);
      return;
    }
    static std::map<std::string, std::shared_ptr<const AnimatorGraph>> files;
    // Animators that name the same file share one graph. If reading throws, the entry stays null,
    // so the next animator that names the file tries again.
    auto& graph = files[node.Text()];
    if (!graph)
      graph = ReadAnimatorGraph(LoadContent("animators/" + ReadAssetName(node, "content/animators", ".yaml")));
    value.graph = graph;
  }
  static std::string Print(const Animator::GraphField& value) { return value.graph ? value.graph->name : "none"; }
};

REGISTER_COMPONENT(Animator);

// Holds the graph by reference, so graph_ must keep the same graph alive for as long as this
// exists.
struct Animator::Runtime {
  Runtime(const AnimatorGraph& graph, SceneObject& object) : graph(graph), mixer(graph, object) { Restart(); }

  // Sets every parameter back to 0 and builds the layers afresh; hand goals and the hands already
  // found are kept.
  void Restart() {
    parameters.assign(graph.parameters.size(), 0);
    layers.clear();
    for (const AnimatorGraph::Layer& layer : graph.layers) layers.emplace_back(graph, layer);
  }

  const AnimatorGraph& graph;
  PoseMixer mixer;
  std::vector<float> parameters;
  std::vector<LayerPlayer> layers;
  std::vector<const AnimatorGraph::Event*> events;
  std::array<HandGoal, 2> goals;
  std::array<Ref<SceneObject>, 2> hands;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
  type.Field("graph", &Animator::graph_).Required();
  type.Field("speed", &Animator::speed).AtLeast(0);
  type.Field("realTime", &Animator::realTime);
  type.Field("needsReceivers", &Animator::needsReceivers_);
  type.Action("SetTrigger", &Animator::FireTrigger);
}

void Animator::OnCheck() const {
  const AnimatorGraph& graph = *graph_.graph;
  for (const AnimatorGraph::Channel& channel : graph.channels) {
    // A channel without a target would have nothing to move, so it is reported here, by its path
    // if it has no model node and otherwise by the node's name.
    if (PoseMixer::Target(graph, channel, Object())) continue;
    Require(false,
            "there is no '" + (channel.node < 0 ? channel.path : graph.model->nodes[channel.node].name) + "' below it");
  }
  if (!needsReceivers_) return;
  for (const AnimatorGraph::Layer& layer : graph.layers) {
    for (const AnimatorGraph::State& state : layer.states) {
      for (const AnimatorGraph::Event& event : state.events) {
        const auto receives = [&](const Component* component) {
          const ActionInfo* action = component->GetType().FindAction(event.action);
          // The count must match exactly: an event with one argument is not received by an action
          // that takes none.
          return action && action->argumentCount == event.arguments.size();
        };
        if (std::ranges::any_of(Object().Components(), receives)) continue;
        throw ContentError(event.where, "no component on " + Object().Name() + " takes the event " + event.action);
      }
    }
  }
}

void Animator::OnEnabled() { Use<AnimationSystem>().animators.push_back(this); }

void Animator::OnDisabled() {
  std::erase(Use<AnimationSystem>().animators, this);
  // Only an inactive object starts over. Switching off the component alone keeps its parameters
  // and states for when it is enabled again.
  if (runtime_ && !Object().IsActive()) runtime_->Restart();
}

// Const queries come through here too, so even a getter may build the Runtime. That lets
// parameters be set before the first Step.
Animator::Runtime& Animator::Running() const {
  if (!graph_.graph) ThrowMissingReference();
  if (!runtime_) runtime_ = std::make_unique<Runtime>(*graph_.graph, Object());
  return *runtime_;
}

bool Animator::HasParameter(std::string_view name) const { return Running().graph.FindParameter(name) >= 0; }

// An unknown name is logged and gives -1, on which SetFloat does nothing and GetFloat returns 0.
// HasParameter asks without logging.
int Animator::FindParameter(std::string_view name) const {
  const int index = Running().graph.FindParameter(name);
  if (index < 0) Log::Error(fmt::format("The animator of {} has no parameter '{}'", Object().Path(), name));
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int index = FindParameter(name); index >= 0) Running().parameters[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = FindParameter(name);
  return index < 0 ? 0 : Running().parameters[index];
}

float Animator::LayerWeight(int layer) const {
  // The cast turns a negative layer into a huge number, so this one test covers both ends of the
  // range.
  return static_cast<size_t>(layer) < Running().layers.size() ? Running().layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (static_cast<size_t>(layer) < Running().layers.size()) Running().layers[layer].weight = Clamp01(weight);
}

int Animator::FindState(std::string_view state, int layer) const {
  // Unlike the weight methods, at() throws for a layer that does not exist. Play and CrossFade can
  // therefore index the layers unchecked afterwards.
  const int index = Running().graph.layers.at(layer).FindState(state);
  if (index < 0) Log::Error(fmt::format("The animator of {} has no state '{}'", Object().Path(), state));
  return index;
}

void Animator::Play(std::string_view state, int layer, float progress) {
  if (const int index = FindState(state, layer); index >= 0) Running().layers[layer].Enter(index, 0, progress);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  if (const int index = FindState(state, layer); index >= 0) Running().layers[layer].Enter(index, seconds);
}

const std::string& Animator::StateName(int layer) const { return Running().layers.at(layer).State().name; }

float Animator::Progress(int layer) const { return Running().layers.at(layer).Progress(); }

float Animator::StateLength(std::string_view state, int layer) const {
  const int index = FindState(state, layer);
  if (index < 0) return 0;
  const std::vector<AnimatorGraph::Motion>& motions = Running().graph.layers[layer].states[index].motions;
  // A state that blends several motions reports the length of the first, whatever the parameters
  // and speed are.
  return motions.empty() ? 0 : motions[0].length;
}

void Animator::SetHandGoal(Hand hand, const HandGoal& goal) { Running().goals[static_cast<size_t>(hand)] = goal; }

void Animator::Step(float seconds) {
  if (!graph_.graph) return;
  Runtime& runtime = Running();
  runtime.events.clear();
  for (LayerPlayer& layer : runtime.layers) {
    // Code can set speed below the limit that content has to keep, so it is clamped: 0.02 seconds
    // advance a layer by 0.04 at speed 2 and by nothing at speed -1.
    layer.Advance(seconds * std::max(speed, 0.0f), runtime.parameters, runtime.events);
    layer.AddTo(runtime.mixer, runtime.parameters);
  }
  runtime.mixer.Apply();
  // The hands come after Apply, since the mixed pose would otherwise overwrite their reach.
  PullHands();
  // An action may switch this animator off, so IsRunning is asked before each event; if the first
  // of three does so, the other two are dropped.
  for (size_t i = 0; i < runtime.events.size() && IsRunning(); ++i) {
    Object().Send(runtime.events[i]->action, runtime.events[i]->arguments);
  }
}

void Animator::PullHands() {
  // Goes by index and reads the size anew each time, because OnHandGoals may change the list of
  // components, which would break an iterator.
  for (size_t i = 0; i < Object().Components().size(); ++i) {
    Component* component = Object().Components()[i];
    if (component->IsRunning()) Guarded(component, [component] { component->OnHandGoals(); });
  }
  Runtime& runtime = Running();
  for (size_t side = 0; side < runtime.goals.size(); ++side) {
    // A goal lasts for one step only. Whoever wants the hand held must set it again every frame,
    // for which OnHandGoals, called just above, is the moment.
    const HandGoal goal = std::exchange(runtime.goals[side], {});
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) continue;
    Ref<SceneObject>& hand = runtime.hands[side];
    // The search by name runs only while the reference is empty, so a hand once found is not
    // looked for every frame.
    if (!hand) hand = Object().Find(side == static_cast<size_t>(Hand::Left) ? "LeftHand" : "RightHand");
    if (hand) Reach(*hand, goal);
  }
}

}  // namespace fm
