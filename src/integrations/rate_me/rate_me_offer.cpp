/*
 * Decides whether the rate-me dialogue may come into a scene change, opens it, and ends the offer
 * when the dialogue closes. CanBeShown asks the module's limits before any scene rule; OnShow
 * claims the dialogue's state and subscribes to its closing; OnCloseDialog drops that subscription
 * and completes the offer. The developer menu's line comes from a fresh offer made by the
 * registered factory.
 */
#include "integrations/rate_me/rate_me_offer.h"

#include <limits>
#include <stdexcept>

#include "integrations/rate_me/rate_me_module.h"
#include "platform/ports/device.h"

namespace RateMePlugin {
namespace {

std::string Describe(RataMeBaseOffer& offer) {
  if (offer.IsEmpty()) return "is <b>disabled!</b>";
  std::string text = "after: <b>";
  for (const std::string& scene : offer.ScenesList()) text += scene + " ";
  text += "</b>scenes. ";
  const float interval = offer.Interval(SceneManagement::SceneLoaderBase::GetCurrentSceneName());
  // The largest float stands for an interval that never ends.
  if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
  return text + fmt::format("With interval: <b>{:.0f}</b> sec", interval);
}

}  // namespace

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& infoBuilder) {
  infoBuilder += "Rate Me ";
  try {
    // The throw lands in the catch below, so a missing factory and an offer that fails to be made
    // read the same. Nothing is appended until Describe returns, so no half line remains.
    if (!game_offer()) throw std::logic_error("The game has no rate-me offer");
    infoBuilder += Describe(*game_offer()());
  } catch (const std::exception&) {
    infoBuilder += "is <b>not defined!</b>";
  }
  infoBuilder += '\n';
}

bool RataMeBaseOffer::IsEmpty() {
  // Off a mobile device the offer counts as empty whatever its list holds, except in the editor.
  return (!Device::facts().mobile() && !Device::facts().in_editor) || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  if (!RateMeModule::IsValidEvaluation()) {
    Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // Claimed before subscribing, so a refused state leaves no handler behind.
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
  RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnCloseDialog};
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

RataMeBaseOffer::Factory& RataMeBaseOffer::game_offer() {
  struct GameOffer {
    Factory create = nullptr;
  };
  return Static<GameOffer>::Get().create;
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  // Without this, the next closing would complete the offer again.
  RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnCloseDialog};
  OnComplete();
}

}  // namespace RateMePlugin
