#pragma once

#include <span>
#include <vector>

#include "platform/animation/animator_graph.h"

namespace fm {

class PoseMixer;

/// Runs the state machine of one layer.
class LayerPlayer {
 public:
  LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer);

  /// Takes at most one transition, moves on by `seconds`, and appends the events that were passed. A trigger that is
  /// used is cleared.
  void Advance(float seconds, std::span<float> parameters, std::vector<const AnimatorGraph::Event*>& events);
  void Enter(int state, float fadeSeconds, float progress = 0);
  void AddTo(PoseMixer& mixer, std::span<const float> parameters) const;

  const AnimatorGraph::Layer& Definition() const { return *layer_; }
  const AnimatorGraph::State& State() const { return layer_->states[playing_.back().state]; }
  /// 1 at the end of the state's clip, and counting on from there.
  float Progress() const { return static_cast<float>(playing_.back().progress); }

  float weight;

 private:
  struct Playback {
    int state;
    double progress;
    float share;  // of the picture, among the states that were there before the last one
  };

  void TakeTransition(std::span<float> parameters);
  bool Allows(const AnimatorGraph::Transition& transition, std::span<const float> parameters) const;
  void Go(int state, std::optional<float> fade);
  /// -1 when the parameter names none.
  int SelectedState(std::span<const float> parameters) const;
  float NewestShare() const;

  const AnimatorGraph* graph_;
  const AnimatorGraph::Layer* layer_;
  std::vector<Playback> playing_;  // the last is the state that it is in; the others are fading
  float fadeSeconds_ = 0;
  float fadeElapsed_ = 0;
  int lastSelected_ = -1;
  bool fresh_ = true;
};

}  // namespace fm
