#pragma once

#include "platform/animation/animator_graph.h"

namespace fm {

/// Reads what the states of one layer play, and adds the channels that this needs to the graph.
class MotionReader {
 public:
  /// `mask` is the layer's list of that name, or null.
  MotionReader(AnimatorGraph& graph, const Node* mask);

  AnimatorGraph::Motion FromClip(const Node& name);
  /// A map of morph names to weights, held still.
  void AddMorphs(const Node& weights, AnimatorGraph::Motion& motion);
  /// A map of objects to properties to times to values.
  void AddKeys(const Node& objects, AnimatorGraph::Motion& motion);

 private:
  const Model& NeedModel(const Node& where) const;
  bool IsMasked(const Track& track) const;
  void Bind(const Track& track, const AnimatorGraph::Channel& channel, AnimatorGraph::Motion& motion);

  AnimatorGraph& graph_;
  bool hasMask_;
  bool allMorphs_ = false;
  std::vector<int> maskRoots_;
};

}  // namespace fm
