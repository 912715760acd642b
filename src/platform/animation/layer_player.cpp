/*
 * Plays one layer of an AnimatorGraph. `playing_` holds at least one playback, oldest first: the
 * last is the state that the layer is in, and those before it are being faded out. Advance takes
 * at most one transition, moves all playbacks on and collects the events of the last, and AddTo
 * hands their motions with their shares to a PoseMixer. Advance also writes to the caller's
 * parameters, where it resets used triggers.
 */
#include "platform/animation/layer_player.h"

#include "platform/animation/pose_mixer.h"

namespace fm {
namespace {

using Graph = AnimatorGraph;

/// The two motions that a state plays, and how much of the second.
struct Blend {
  float Length() const { return first ? Lerp(first->length, second->length, fraction) : 0; }

  const Graph::Motion* first = nullptr;
  const Graph::Motion* second = nullptr;
  float fraction = 0;
};

// The search leaves out the first and the last motion, so the result has a neighbour on either
// side even for a value beyond the ends. With motions at 0, 2 and 5, value 3 gives the pair 2 and
// 5 and a fraction of 1/3.
Blend BlendOf(const Graph::State& state, std::span<const float> parameters) {
  if (state.motions.empty()) return {};
  if (state.motions.size() == 1) return {&state.motions[0], &state.motions[0], 0};
  const float value = parameters[state.blendBy];
  const auto above =
      std::ranges::upper_bound(state.motions.begin() + 1, state.motions.end() - 1, value, {}, &Graph::Motion::at);
  return {&above[-1], &*above, InverseLerp(above[-1].at, above->at, value)};
}

bool Holds(const Graph::Condition& condition, float value) {
  switch (condition.test) {
    case Graph::Condition::Test::Equal:
      return value == condition.value;
    case Graph::Condition::Test::NotEqual:
      return value != condition.value;
    case Graph::Condition::Test::Less:
      return value < condition.value;
    case Graph::Condition::Test::Greater:
      return value > condition.value;
  }
  return false;
}

// Takes events from `from` up to but not including `to`, so one that falls on a frame's border
// fires once, in the later frame. For a loop going from 1.9 to 2.1, an event at 0.05 fires as
// 2.05.
void CollectEvents(const Graph::State& state, double from, double to, std::vector<const Graph::Event*>& events) {
  // The lap before is included for an event on the very last frame of a loop.
  const double firstLap = state.loops ? std::max(std::floor(from) - 1, 0.0) : 0;
  for (double lap = firstLap; lap <= (state.loops ? to : 0); ++lap) {
    for (const Graph::Event& event : state.events) {
      if (lap + event.progress >= from && lap + event.progress < to) events.push_back(&event);
    }
  }
}

}  // namespace

LayerPlayer::LayerPlayer(const Graph& graph, const Graph::Layer& layer)
    : weight(layer.weight), graph_(&graph), layer_(&layer), playing_{{layer.start, 0, 1}} {
  playing_.reserve(4);
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters, std::vector<const Graph::Event*>& events) {
  constexpr float kShortestClip = 1.0f / 60;  // seconds; what a held pose counts as
  // Comes before the time moves on, so a state entered now starts at 0 below and its events at
  // progress 0 can fire in this same step.
  TakeTransition(parameters);
  fresh_ = false;
  fadeElapsed_ += seconds;
  // The fade is over, so just the newest playback stays.
  if (fadeElapsed_ >= fadeSeconds_) playing_.erase(playing_.begin(), playing_.end() - 1);

  const double before = playing_.back().progress;
  for (Playback& playback : playing_) {
    const Graph::State& state = layer_->states[playback.state];
    // Progress counts in clip lengths, so it stays continuous when a blend changes the length. The
    // lower bound keeps states without a length moving, so that an "after" can still be reached.
    playback.progress += seconds * state.speed / std::max(BlendOf(state, parameters).Length(), kShortestClip);
  }
  // A layer without weight still changes state and moves on, but is silent.
  if (weight > 0) CollectEvents(State(), before, playing_.back().progress, events);
}

// Gives -1 when the layer has no selection, or when the value is out of range or has no state.
// Fractions are cut off: 2.9 selects as 2.
int LayerPlayer::SelectedState(std::span<const float> parameters) const {
  if (layer_->selectBy < 0) return -1;
  const auto value = static_cast<int>(parameters[layer_->selectBy]);
  return value >= 0 && value < std::ssize(layer_->selected) ? layer_->selected[value] : -1;
}

bool LayerPlayer::Allows(const Graph::Transition& transition, std::span<const float> parameters) const {
  if (transition.from != Graph::kAnyState && transition.from != playing_.back().state) return false;
  // With no conditions the progress alone decides, which is how a "next" works.
  return Progress() >= transition.after && std::ranges::all_of(transition.conditions, [&](const auto& condition) {
           return Holds(condition, parameters[condition.parameter]);
         });
}

void LayerPlayer::TakeTransition(std::span<float> parameters) {
  const int selected = SelectedState(parameters);
  // Remembered even when nothing is selected, so going from 3 to an unused value and back to 3
  // counts as selecting anew.
  const bool newlySelected = std::exchange(lastSelected_, selected) != selected && selected >= 0;
  // A loop carries on when it is selected anew, but a reaction starts over, as for a second slap on the same cheek.
  if (newlySelected && (selected != playing_.back().state || !State().loops)) return Go(selected, std::nullopt);

  const auto isTrigger = [this](const Graph::Condition& condition) {
    return graph_->parameters[condition.parameter].kind == Graph::Parameter::Kind::Trigger;
  };
  // The first transition that is allowed and not skipped wins, so their order is their priority.
  for (const Graph::Transition& transition : layer_->transitions) {
    if (!Allows(transition, parameters)) continue;
    const int to = transition.to == Graph::kSelectedState ? (selected >= 0 ? selected : layer_->start) : transition.to;
    // Only a trigger starts a state over: a condition that lasts would do so in every frame.
    if (to == playing_.back().state && std::ranges::none_of(transition.conditions, isTrigger)) continue;
    // Just the triggers of the transition that is taken are used up; those of the others stay set.
    for (const Graph::Condition& condition : transition.conditions) {
      if (isTrigger(condition)) parameters[condition.parameter] = 0;
    }
    return Go(to, transition.fade);
  }
}

// The transition's own fade comes first, then that of the state entered, then the layer's.
void LayerPlayer::Go(int state, std::optional<float> fade) {
  // Nothing has been shown yet that could be faded from.
  Enter(state, fresh_ ? 0 : fade.value_or(layer_->states[state].fade.value_or(layer_->fade)));
}

void LayerPlayer::Enter(int state, float fadeSeconds, float progress) {
  // Freezes the running mix as the thing to fade from, so that a change in mid-fade does not jump.
  // If B has reached 0.6 over A, A becomes 0.4 and B 0.6, and the new state begins at 0. Playbacks
  // below a hundredth are dropped, and without a fade all of them are.
  const float newest = NewestShare();
  for (Playback& playback : playing_) playback.share *= 1 - newest;
  playing_.back().share = newest;
  std::erase_if(playing_, [&](const Playback& playback) { return fadeSeconds <= 0 || playback.share < 0.01f; });
  playing_.push_back({state, progress, 0});
  fadeSeconds_ = fadeSeconds;
  fadeElapsed_ = 0;
}

float LayerPlayer::NewestShare() const {
  // A lone playback counts in full, which also keeps a fade of zero seconds out of smoothstep.
  return playing_.size() == 1 ? 1 : glm::smoothstep(0.0f, fadeSeconds_, fadeElapsed_);
}

void LayerPlayer::AddTo(PoseMixer& mixer, std::span<const float> parameters) const {
  if (weight <= 0) return;
  const float newest = NewestShare();
  for (const Playback& playback : playing_) {
    const Graph::State& state = layer_->states[playback.state];
    const Blend blend = BlendOf(state, parameters);
    if (!blend.first) continue;
    // The newest playback's stored share is unused until the next Enter; its real one follows from
    // the fade. The older ones divide what is left.
    const float share = &playback == &playing_.back() ? newest : playback.share * (1 - newest);
    // A loop wraps around, while other states hold their last pose after the end.
    const auto phase =
        static_cast<float>(state.loops ? glm::fract(playback.progress) : std::min(playback.progress, 1.0));
    mixer.Add(*blend.first, phase, share * (1 - blend.fraction));
    mixer.Add(*blend.second, phase, share * blend.fraction);
  }
  mixer.EndLayer(weight);
}

}  // namespace fm
