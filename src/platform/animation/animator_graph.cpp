/*
 * Builds an AnimatorGraph from a content node. Parameters are read before layers, because
 * conditions, blends and selections turn parameter names into indices as soon as they meet them. A
 * LayerReader then reads each layer, turning state names into indices too and adding a clip state
 * for a name that it has not met. What comes out refers to parameters and states by position, so
 * neither list may be reordered afterwards.
 */
#include "platform/animation/animator_graph.h"

#include <map>

#include "platform/animation/motion_reader.h"
#include "platform/base/text.h"
#include "platform/content/codec.h"
#include "platform/content/load_context.h"
#include "platform/render/model_library.h"

namespace fm {
namespace {

using Graph = AnimatorGraph;

// With duplicate names the first one wins, so a later item of the same name cannot be reached by
// name.
int IndexOf(const auto& items, std::string_view name) {
  const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// A single value stands for a list of one.
std::vector<Node> OneOrMore(const Node* node) {
  return !node ? std::vector<Node>() : node->IsScalar() ? std::vector{*node} : node->Items();
}

// An absent key stays distinct from a written 0, so callers can fall back to a default of their
// own.
std::optional<float> Number(const Node& map, std::string_view key) {
  const Node* value = map.Find(key);
  return value ? std::optional(value->AsFloat()) : std::nullopt;
}

// The index is later used without a check, so an unknown name has to end the reading here.
int NeedParameter(const Graph& graph, std::string_view name, const Node& where) {
  if (const int index = graph.FindParameter(name); index >= 0) return index;
  std::vector<std::string> names;
  for (const Graph::Parameter& parameter : graph.parameters) names.push_back(parameter.name);
  where.Fail("unknown parameter '" + std::string(name) + "'" + Suggestion(name, names));
}

// "Grounded" becomes Grounded != 0, "not Grounded" becomes Grounded == 0, and "Speed > 0.5" is
// taken as written. The operator needs spaces around it: "Speed>0.5" is a single word and is
// looked up as a parameter name.
Graph::Condition ReadCondition(const Graph& graph, const Node& source) {
  using enum Graph::Condition::Test;
  static const std::map<std::string_view, Graph::Condition::Test> kTests = {
      {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};
  const std::vector<std::string_view> words = Split(source.Text(), ' ');
  if (words.size() == 1) return {NeedParameter(graph, words[0], source), NotEqual, 0};
  if (words.size() == 2 && words[0] == "not") return {NeedParameter(graph, words[1], source), Equal, 0};
  if (words.size() != 3 || !kTests.contains(words[1]) || !ParseFloat(words[2])) {
    source.Fail("a condition is 'Name', 'not Name', or like 'Name > 0.5' with one of == != < >");
  }
  return {NeedParameter(graph, words[0], source), kTests.at(words[1]), *ParseFloat(words[2])};
}

void ReadEvents(const Node& source, Graph::State& state) {
  const float length = state.motions.empty() ? 0 : state.motions[0].length;
  for (const auto& [time, calls] : source.Entries()) {
    const std::string_view text = time.Text();
    // A percentage that does not parse becomes -0.01 and so fails the range check below. The lower
    // bound on the length avoids a division by zero for a state without motions, where only time 0
    // then passes.
    const float progress = text.ends_with('%') ? ParseFloat(text.substr(0, text.size() - 1)).value_or(-1) / 100
                                               : time.AsFloat() / std::max(length, 1e-6f);
    // The small excess forgives rounding in a time written for the very end of the clip; it is cut
    // back to 1 when the event is made.
    if (progress < 0 || progress > 1.001f)
      time.Fail("the event lies outside its clip of " + std::to_string(length) + " s");
    for (const Node& call : OneOrMore(&calls)) {
      // "Step:left, 2" calls the action "Step" with the arguments "left" and "2".
      const std::vector<std::string_view> parts = Split(call.Text(), ':');
      Graph::Event event{std::min(progress, 1.0f), std::string(parts[0]), {}, call.Where()};
      if (parts.size() > 1) {
        for (const std::string_view argument : Split(parts[1], ',')) event.arguments.emplace_back(Trim(argument));
      }
      state.events.push_back(std::move(event));
    }
  }
  // Stable, so that events at the same moment keep the order in which they were written.
  std::ranges::stable_sort(state.events, {}, &Graph::Event::progress);
}

// Reads a single layer. Read moves the finished layer out, so a reader serves for one call.
class LayerReader {
 public:
  LayerReader(Graph& graph, const Node& source)
      : graph_(graph), source_(source), motions_(graph, source.Find("mask")) {}

  Graph::Layer Read() {
    source_.AllowOnly({"name", "weight", "fade", "mask", "start", "select", "once", "states", "transitions"});
    if (const Node* name = source_.Find("name")) layer_.name = name->Text();
    layer_.weight = Number(source_, "weight").value_or(layer_.weight);
    layer_.fade = Number(source_, "fade").value_or(layer_.fade);
    const Node* described = source_.Find("states");
    const std::vector<Node::Entry> states = described ? described->Entries() : std::vector<Node::Entry>();
    // Written states come first. If a name were needed earlier, NeedState would add a plain clip
    // state for it, and that one would hide the written state in later lookups.
    for (const auto& [name, state] : states) AddState(name, state);
    if (const Node* select = source_.Find("select")) ReadSelection(*select);
    // Comes after the selection, which sets a start of its own, so that an explicit start wins.
    if (const Node* start = source_.Find("start")) layer_.start = NeedState(*start);
    for (const Node& name : OneOrMore(source_.Find("once"))) {
      const int state = NeedState(name);
      layer_.states[state].loops = false;
    }
    for (const Node& transition : OneOrMore(source_.Find("transitions"))) ReadTransition(transition);
    // "next" becomes an unconditional transition that waits for progress 1, the end of the clip.
    // These are added after the written transitions, and since the player takes the first that is
    // allowed, the written ones have precedence.
    for (const auto& [name, state] : states) {
      const Node* next = state.IsMap() ? state.Find("next") : nullptr;
      if (next) layer_.transitions.push_back({NeedState(name), NeedTarget(*next), {}, 1, std::nullopt});
    }
    // The default start is index 0, which has to exist.
    if (layer_.states.empty()) source_.Fail("a layer needs a state");
    return std::move(layer_);
  }

 private:
  /// A name that is no state yet is one that plays the clip of that name.
  int NeedState(const Node& name) {
    // Adding can move the states in memory, so callers hold on to the index and not to a
    // reference.
    if (layer_.FindState(name.Text()) < 0) AddState(name, Node());
    return layer_.FindState(name.Text());
  }

  // "selected" is a reserved word here: it stands for a choice that is made when the transition is
  // taken, not for a state of that name. It needs "select" to have been read already.
  int NeedTarget(const Node& name) {
    if (name.Text() != "selected") return NeedState(name);
    if (layer_.selectBy < 0) name.Fail("the layer has no 'select'");
    return Graph::kSelectedState;
  }

  void AddState(const Node& name, const Node& source) {
    Graph::State state;
    state.name = name.Text();
    // A scalar names the clip, or is "still" for a state that moves nothing. Such a state keeps
    // the defaults: speed 1, looping, and the layer's fade.
    if (source.IsScalar()) {
      if (source.Text() != "still") state.motions.push_back(motions_.FromClip(source));
    } else {
      source.AllowOnly(
          {"clip", "blend", "clips", "morphs", "keys", "length", "speed", "once", "next", "fade", "events"});
      // Has to come before the events, which need the length of the first motion.
      ReadMotions(name, source, state);
      state.speed = Number(source, "speed").value_or(1);
      // Progress may only rise, because events are collected between its old and its new value.
      if (state.speed < 0) source.Fail("a speed cannot be negative");
      state.fade = Number(source, "fade");
      const Node* once = source.Find("once");
      // Without "once", a state that has a "next" plays a single time and any other loops. An
      // explicit "once" overrides both.
      state.loops = once ? !once->AsBool() : !source.Find("next");
      if (const Node* events = source.Find("events")) ReadEvents(*events, state);
    }
    layer_.states.push_back(std::move(state));
  }

  void ReadMotions(const Node& name, const Node& source, Graph::State& state) {
    if (const Node* blend = source.Find("blend")) {
      state.blendBy = NeedParameter(graph_, blend->Text(), *blend);
      for (const auto& [at, clip] : source.Need("clips").Entries()) {
        state.motions.emplace_back(motions_.FromClip(clip)).at = at.AsFloat();
      }
      // The player searches the motions by rising `at`, whatever the order in the file.
      std::ranges::stable_sort(state.motions, {}, &Graph::Motion::at);
      return;
    }
    const Node* clip = source.Find("clip");
    const Node* morphs = source.Find("morphs");
    const Node* keys = source.Find("keys");
    const std::optional<float> length = Number(source, "length");
    // A state that names no clip plays the one with its own name, unless it gives morphs, keys or
    // a length. So "Wave" with just a speed plays the clip "Wave", while "Wave" with just a length
    // of 2 is an empty motion of two seconds.
    Graph::Motion motion = clip                       ? motions_.FromClip(*clip)
                           : morphs || keys || length ? Graph::Motion()
                                                      : motions_.FromClip(name);
    if (morphs) motions_.AddMorphs(*morphs, motion);
    if (keys) motions_.AddKeys(*keys, motion);
    // Set last, so that a written length wins over the one the motion already has.
    motion.length = length.value_or(motion.length);
    state.motions.push_back(std::move(motion));
  }

  // A list gives the states for the values 0, 1, 2 and so on, with null for a value that selects
  // nothing. A map names the values: just 3 gives four entries, of which the first three are -1.
  void ReadSelection(const Node& source) {
    source.AllowOnly({"by", "states"});
    layer_.selectBy = NeedParameter(graph_, source.Need("by").Text(), source);
    const Node& states = source.Need("states");
    if (states.IsList()) {
      for (const Node& name : states.Items()) layer_.selected.push_back(name.IsNull() ? -1 : NeedState(name));
    } else {
      for (const auto& [value, name] : states.Entries()) {
        if (value.AsInt() < 0 || value.AsInt() > 1000) value.Fail("expected a number from 0 to 1000");
        // Grows but does not shrink, since the values may come in any order. The limit of 1000
        // above bounds the size.
        layer_.selected.resize(std::max<size_t>(layer_.selected.size(), value.AsInt() + 1), -1);
        layer_.selected[value.AsInt()] = NeedState(name);
      }
    }
    // The layer starts in the state for value 0, or in its first state if that value selects none.
    if (!layer_.selected.empty()) layer_.start = std::max(layer_.selected[0], 0);
  }

  void ReadTransition(const Node& source) {
    source.AllowOnly({"from", "to", "when", "after", "fade"});
    Graph::Transition transition{Graph::kAnyState,
                                 NeedTarget(source.Need("to")),
                                 {},
                                 Number(source, "after").value_or(0),
                                 Number(source, "fade")};
    for (const Node& condition : OneOrMore(source.Find("when"))) {
      transition.conditions.push_back(ReadCondition(graph_, condition));
    }
    // Without "from" the transition leaves any state. With a list it is stored once for each state
    // named, so [Walk, Run] gives two neighbouring entries.
    if (!source.Find("from")) layer_.transitions.push_back(transition);
    for (const Node& from : OneOrMore(source.Find("from"))) {
      transition.from = NeedState(from);
      layer_.transitions.push_back(transition);
    }
  }

  Graph& graph_;
  const Node& source_;
  MotionReader motions_;
  Graph::Layer layer_;
};

}  // namespace

int AnimatorGraph::Layer::FindState(std::string_view stateName) const { return IndexOf(states, stateName); }
int AnimatorGraph::FindParameter(std::string_view parameterName) const { return IndexOf(parameters, parameterName); }

std::shared_ptr<const AnimatorGraph> ReadAnimatorGraph(const Node& source) {
  source.AllowOnly({"model", "parameters", "layers"});
  LoadContext context;
  auto graph = std::make_shared<Graph>();
  graph->name = source.Where().file;
  // The graph keeps a bare pointer, so the model has to outlive it.
  if (const Node* model = source.Find("model")) graph->model = &LoadModel(ReadValue<ModelName>(*model, context).name);
  if (const Node* parameters = source.Find("parameters")) {
    for (const auto& [name, kind] : parameters->Entries()) {
      graph->parameters.push_back({name.Text(), ReadValue<Graph::Parameter::Kind>(kind, context)});
    }
  }
  for (const Node& layer : source.Need("layers").Items()) graph->layers.push_back(LayerReader(*graph, layer).Read());
  return graph;
}

}  // namespace fm
