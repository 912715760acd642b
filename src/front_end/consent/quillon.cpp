/*
 * Offers the scene an OnToUrl action that calls the channel SDK's showPrivacy, and keeps no state.
 */
#include "front_end/consent/quillon.h"

#include "platform/platform.h"
#include "platform/services/channel/sdk.h"

namespace fm {

REGISTER_COMPONENT(Quillon);

void Quillon::Describe(Type<Quillon>& type) { type.Action("OnToUrl", &Quillon::OnToUrl); }

void Quillon::OnToUrl() { channel::Sdk::showPrivacy(); }

}  // namespace fm
