/*
 * Ties a scene object to its counterparts on the other devices of a room. The device that owns a
 * view sends its pose at a limited rate, while the copies queue arriving poses as samples and play
 * them back slightly late. Remote calls leave through Send, and Receive runs the members
 * registered under their name. All traffic passes through RoomService, where each view registers
 * itself.
 */
#include "platform/network/network_view.h"

#include "platform/content/type.h"
#include "platform/network/room_client.h"
#include "platform/scene/guard.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

/// A copy is shown this far behind the newest pose, so that one may be late or lost without a stop.
constexpr double kLag = 1.8 / wire::kPosesPerSecond;
constexpr size_t kMostSamples = 16;
/// Two poses further apart than this are a teleport, not a walk.
constexpr float kLongestStride = 4;

}  // namespace

REGISTER_COMPONENT(NetworkView);
REGISTER_COMPONENT(NetworkTemplates);

void NetworkView::Describe(Type<NetworkView>& type) {
  // Spawned ids start at kViewsPerPlayer, since player numbers in a room begin at 1, so the ids
  // below it are free for the scene.
  type.Field("id", &NetworkView::id).Within(1, wire::kViewsPerPlayer - 1);
  type.Field("syncsPose", &NetworkView::syncsPose);
  type.Order(-1600);
}

void NetworkTemplates::Describe(Type<NetworkTemplates>& type) {
  type.Field("templates", &NetworkTemplates::templates).AtLeastItems(1);
}

void NetworkView::OnCreated() { RoomService().Register(*this); }

bool NetworkView::IsMine() const {
  if (const uint32_t owner = wire::OwnerOf(id)) return owner == RoomService().player_;
  return !RoomService().IsInRoom() || RoomService().IsMaster();
}

void NetworkView::Send(const std::string& name, RemoteCallTarget target, std::vector<wire::Argument> arguments) {
  RoomService().SendInRoom(
      wire::Call{static_cast<uint32_t>(id), name, target == RemoteCallTarget::AllRelayed, std::move(arguments)});
}

bool NetworkView::Receive(const wire::Call& call) {
  bool accepted = false;
  // Runs over a copy, since a called member may Accept another name and so reallocate receivers_.
  for (const Receiver& receiver : std::vector(receivers_)) {
    if (!receiver.owner || receiver.name != call.name) continue;
    Guarded(receiver.owner, [&] { accepted |= receiver.run(call.arguments); });
  }
  return accepted;
}

void NetworkView::Receive(const wire::PoseUpdate& update) {
  const double time = update.milliseconds / 1000.0;
  // Late and repeated poses are dropped, which keeps the times strictly rising, as FollowSamples
  // needs.
  if (!samples_.empty() && time <= samples_.back().time) return;
  if (samples_.size() == kMostSamples) samples_.erase(samples_.begin());
  samples_.push_back({time, update.pose});
}

void NetworkView::FollowSamples() {
  if (samples_.empty()) return;
  // The shown time runs with our clock, and drifts gently towards its place behind the newest pose.
  const double behind = samples_.back().time - kLag - shownTime_;
  // At 0.1 s behind, the shown time runs 1.2 times as fast; the factor stays within 0.5 and 1.5.
  // More than a second off, either way, it jumps.
  shownTime_ += std::abs(behind) > 1 ? behind : Clock().RealDelta() * (1 + std::clamp(behind * 2, -0.5, 0.5));
  // When poses stop coming, the copy waits at the newest one instead of guessing ahead.
  shownTime_ = std::min(shownTime_, samples_.back().time);
  while (samples_.size() > 1 && samples_[1].time <= shownTime_) samples_.erase(samples_.begin());

  const Sample& from = samples_[0];
  const Sample& to = samples_[samples_.size() > 1 ? 1 : 0];
  // A teleport holds the old pose until the shown time reaches the new one, when the loop above
  // drops the old.
  const bool glides = to.time > from.time && Distance(from.pose.position, to.pose.position) < kLongestStride;
  const auto fraction = static_cast<float>(glides ? (shownTime_ - from.time) / (to.time - from.time) : 0);
  Object().SetPose(
      {Lerp(from.pose.position, to.pose.position, fraction), Slerp(from.pose.rotation, to.pose.rotation, fraction)});
}

void NetworkView::OnFrame() {
  if (!syncsPose) return;
  if (!IsMine()) return FollowSamples();
  const double now = Clock().ExactRealTime();
  if (now < nextSendTime_) return;
  nextSendTime_ = Clock().RealDeadline(1.0f / wire::kPosesPerSecond);
  RoomService().SendInRoom(
      wire::PoseUpdate{static_cast<uint32_t>(id), static_cast<uint32_t>(now * 1000), Object().GetPose()});
}

}  // namespace fm
