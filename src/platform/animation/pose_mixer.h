#pragma once

#include <vector>

#include "platform/animation/animator_graph.h"
#include "platform/scene/scene_object.h"

namespace fm {

class MeshRenderer;

/// Blends the motions of a frame, layer over layer, and poses the objects. What no motion drives is left alone.
class PoseMixer {
 public:
  /// `root` is the object that asked for the graph's model, or one above it.
  PoseMixer(const AnimatorGraph& graph, SceneObject& root);

  /// The object that a channel drives; null when there is none.
  static SceneObject* Target(const AnimatorGraph& graph, const AnimatorGraph::Channel& channel, SceneObject& root);

  /// `phase` is 0..1 through the motion. The shares of one layer add up to 1 at most.
  void Add(const AnimatorGraph::Motion& motion, float phase, float share);
  void EndLayer(float weight);
  /// Writes the pose, and starts the next.
  void Apply();

 private:
  struct Slot {
    Track::Property property;
    int morph;
    bool relative;
    Ref<SceneObject> object;
    Ref<MeshRenderer> renderer;
    Vec4 rest{0};
    Vec4 value{0};
    Vec4 layerValue{0};
    float layerShare = 0;
    bool driven = false;
    bool wasDriven = false;
  };

  static Vec4 Read(const Slot& slot);
  static void Write(const Slot& slot, const Vec4& value);

  std::vector<Slot> slots_;  // for each of the graph's channels
};

}  // namespace fm
