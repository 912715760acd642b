/*
 * Puts the consent question to the player, at the start or in the menu, and passes the answer on.
 * Both panels end in RecordConsent, which stores the answer and hands it to the ads manager. The
 * first-run panel also stops the clock in OnStarted, and its Answer must run to start it again.
 * The menu panel leaves the clock alone and puts a toast in place of its panel.
 */
#include "front_end/consent/consent_panels.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_manager.h"
#include "front_end/widgets/page_link.h"
#include "platform/platform.h"
#include "platform/services/addresses.h"

namespace fm {

REGISTER_COMPONENT(GDPRPanelHandler);
REGISTER_COMPONENT(GDPRInMenu);
REGISTER_COMPONENT(GDPROnLoad);

void ConsentPanel::Describe(Type<ConsentPanel>& type) {
  type.Field("GDPR_Panel", &ConsentPanel::GDPR_Panel).Required();
  type.Field("privacyPolicyURL", &ConsentPanel::privacyPolicyURL);
}

void ConsentPanel::OpenPolicy() const {
  OpenPage(privacyPolicyURL.empty() ? Addresses::Get().privacyPolicy : privacyPolicyURL);
}

void ConsentPanel::RecordConsent(bool given) {
  PreferenceManager::SetIsPrivacyPolicyAccepted(given ? 1 : 0);
  AdsManager::Instance()->SetConsent(given);
}

void GDPRPanelHandler::Describe(Type<GDPRPanelHandler>& type) {
  type.Base<ConsentPanel>();
  type.Field("mAnalytics", &GDPRPanelHandler::mAnalytics).Required();
  // Optional, so OnDecline tests it before use.
  type.Field("adsHandler", &GDPRPanelHandler::adsHandler);
  type.Action("OnPrivacyPolicy", &GDPRPanelHandler::OnPrivacyPolicy);
  type.Action("OnAccept", &GDPRPanelHandler::OnAccept);
  type.Action("OnDecline", &GDPRPanelHandler::OnDecline);
}

void GDPRPanelHandler::OnStarted() {
  // Answer sets this flag, not the display of the panel, so a run that ends without an answer asks
  // again next time.
  const bool answered = PreferenceManager::GetIsPrivacyPolicyShown();
  mAnalytics->SetActive(!answered || PreferenceManager::GetIsPrivacyPolicyAccepted());
  if (answered) return;
  Constant::LogDesignEvent("GDPRPanel:Show");
  GDPR_Panel->SetActive(true);
  // Answer sets the scale back to 1; until then the game clock stands still.
  Clock().SetScale(0);
}

void GDPRPanelHandler::OnPrivacyPolicy() {
  Constant::LogDesignEvent("GDPRPanel:PrivacyPolicy");
  OpenPolicy();
}

void GDPRPanelHandler::OnAccept() {
  Constant::LogDesignEvent("GDPRPanel:Accept");
  Answer(true);
}

void GDPRPanelHandler::OnDecline() {
  Constant::LogDesignEvent("GDPRPanel:Decline");
  // OnAccept needs no counterpart, since OnStarted leaves this object active while the question is
  // open.
  mAnalytics->SetActive(false);
  if (adsHandler) adsHandler->SetActive(true);
  Answer(false);
}

void GDPRPanelHandler::Answer(bool given) {
  Clock().SetScale(1);
  PreferenceManager::SetIsPrivacyPolicyShown(1);
  RecordConsent(given);
  Object().SetActive(false);
}

void GDPRInMenu::Describe(Type<GDPRInMenu>& type) {
  type.Base<ConsentPanel>();
  type.Field("ToastMessage", &GDPRInMenu::ToastMessage).Required();
  type.Action("OnPrivacyPolicy", &GDPRInMenu::OnPrivacyPolicy);
  type.Action("OnAccept", &GDPRInMenu::OnAccept);
  type.Action("OnDecline", &GDPRInMenu::OnDecline);
}

void GDPRInMenu::OnEnabled() { Constant::LogDesignEvent("Menu:Settings:GDPRPanel:Show"); }

void GDPRInMenu::OnPrivacyPolicy() {
  Constant::LogDesignEvent("Menu:Settings:GDPRPanel:PrivacyPolicy");
  OpenPolicy();
}

void GDPRInMenu::OnAccept() {
  Constant::LogDesignEvent("Menu:Settings:GDPRPanel:Accept");
  Answer(true);
}

void GDPRInMenu::OnDecline() {
  Constant::LogDesignEvent("Menu:Settings:GDPRPanel:Decline");
  Answer(false);
}

// Changes the stored answer and the ads manager's consent, but not the shown flag that
// GDPRPanelHandler reads.
void GDPRInMenu::Answer(bool given) {
  RecordConsent(given);
  ToastMessage->SetActive(true);
  GDPR_Panel->SetActive(false);
}

}  // namespace fm
