// The scene loader's offers: who they are, and how they are asked.

#include <algorithm>
#include <optional>

#include "framework/log/klemo_debug.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/ui/service_fade.h"

namespace Klemo::SceneManagement {
namespace {

using Offers = SceneLoaderBase::Offers;

constexpr char kNoOffers[] = "Check Scene Offers skipped, offers not found";
constexpr char kAllSkipped[] = "All Offers are checked and skipped";

struct Registry {
  std::vector<std::function<std::shared_ptr<ISceneOffer>()>> marked;
  // Unset until first needed, which differs from a list that was built and came out empty.
  std::optional<Offers> offers_list;
  /// That of the offer which was chosen when the switch was asked for.
  int priority = 0;
  // The target that an offer's redirect put off; empty if the last check redirected nothing.
  std::string suspended_scene;
  std::string previous_scene = SceneLoaderBase::none_scene;
};

Registry& TheRegistry() { return Static<Registry>::Get(); }

// Builds the list on first use. Creators marked after that have no effect until
// InitializeSceneOffers runs again.
Offers& Registered() {
  if (!TheRegistry().offers_list) SceneLoaderBase::InitializeSceneOffers();
  return *TheRegistry().offers_list;
}

// Ascending, and stable for equal priorities. FindFromTop walks from the end, so among equals the
// one added last is asked first.
void SortByPriority(Offers& offers) { std::ranges::stable_sort(offers, {}, &ISceneOffer::priority); }

void LogOffer(const ISceneOffer& offer, std::string_view message) {
  KlemoDebug::SceneLoader.Log("{}{}:{}", message, ShortTypeName(typeid(offer)), offer.OfferScene());
}

bool IsRegistered(const std::shared_ptr<ISceneOffer>& offer) {
  return std::ranges::find(Registered(), offer) != Registered().end();
}

/// The highest valid offer for which `chosen` holds. Invalid ones leave the registry on the way, and one
/// that throws is passed over.
std::shared_ptr<ISceneOffer> FindFromTop(const std::function<bool(ISceneOffer&)>& chosen) {
  const Offers offers = SceneLoaderBase::OffersList();  // a copy: an offer may add and remove offers
  for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
    // An offer asked earlier in this walk may have removed this one. The copied list still keeps
    // it alive, but it must not be asked.
    if (!IsRegistered(*offer)) continue;
    try {
      if (!(*offer)->IsValid()) {
        LogOffer(**offer, "Check Scene Offers removed invalid: ");
        std::erase(Registered(), *offer);
      } else if (chosen(**offer)) {
        return *offer;
      }
    } catch (const std::exception& e) {
      KlemoDebug::SceneLoader.Exception("offer", e);
    }
  }
  return nullptr;
}

// Offers whose type() is false may act regardless of audience. For a child audience the others act
// only at the priority that GetFadeType stored, so the offer shown matches the fade already
// chosen.
bool MayAct(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
  if (!offer.type()) return true;
  if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
  return offer.priority() == TheRegistry().priority;
}

}  // namespace

std::string SceneLoaderBase::GetSuspendedSceneName() { return TheRegistry().suspended_scene; }
std::string SceneLoaderBase::GetPreviousSceneName() { return TheRegistry().previous_scene; }

void SceneLoaderBase::MarkOffer(std::function<std::shared_ptr<ISceneOffer>()> create) {
  TheRegistry().marked.push_back(std::move(create));
}

void SceneLoaderBase::InitializeSceneOffers() {
  // Replaces any earlier list, including offers added by AddOffer. It is set before the creators
  // run, so one that reaches for the registry finds the unfinished list and does not start this
  // again.
  Offers& offers = TheRegistry().offers_list.emplace();
  for (const auto& create : TheRegistry().marked) {
    try {
      if (auto offer = create(); !offer->IsEmpty()) offers.push_back(std::move(offer));
    } catch (const std::exception& e) {
      KlemoDebug::SceneLoader.Exception("create offer", e);
    }
  }
  SortByPriority(offers);
  KlemoDebug::SceneLoader.Log("Initialize Scene Offers count: {}", offers.size());
}

Offers SceneLoaderBase::OffersList() {
  // Sorted again on each request, since priority() is virtual and its result may have changed
  // since the offer was added.
  SortByPriority(Registered());
  return Registered();
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  // Adding the same object twice has no effect.
  if (!offer || offer->IsEmpty() || IsRegistered(offer)) return;
  LogOffer(*offer, "Add Scene Offer: ");
  Registered().push_back(std::move(offer));
  SortByPriority(Registered());
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  // Read directly and not through Registered(), so that a removal does not build the list.
  std::optional<Offers>& offers = TheRegistry().offers_list;
  if (!offer || !offers) return;
  // Logged before erasing, because the list may hold the last reference to the offer.
  LogOffer(*offer, "Remove Scene Offer: ");
  std::erase_if(*offers, [offer](const auto& listed) { return listed.get() == offer; });
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
  if (Registered().empty()) KlemoDebug::SceneLoader.Log(kNoOffers);
  const auto offer = FindFromTop(
      [&](ISceneOffer& asked) { return asked.type() && asked.CanBeShown(current_scene, target_scene); });
  if (!offer) KlemoDebug::SceneLoader.Log(kAllSkipped);
  // 0 stands for no offer, but an offer of priority 0 gives the same result.
  return offer ? offer->priority() : 0;
}

FadeType SceneLoaderBase::GetFadeType() {
  if (!AdsInterop::isChildrenAudience()) return FadeType::Standard;
  // Has to run before CheckAllOffers, where MayAct compares offers with this value.
  TheRegistry().priority = GetOfferToShow(GetCurrentSceneName(), {});
  // Adverts rank below zero, and a child is led into one by a fade of its own.
  return TheRegistry().priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

// Both names are copies, so they stay the same here whatever an offer's TryShow does to the
// loader.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  if (Registered().empty()) {
    KlemoDebug::SceneLoader.Log(kNoOffers);
  } else {
    KlemoDebug::SceneLoader.Log("Check Scene Offers found: {}", Registered().size());
  }

  OfferReply reply = OfferReply::Skipped;
  // The walk ends at the first reply other than Skipped. A TryShow that throws leaves the reply at
  // Skipped and the next offer is asked, so acting is set whenever one of the first two branches
  // below uses it.
  const auto acting = FindFromTop([&](ISceneOffer& offer) {
    if (MayAct(offer, current_scene, target_scene)) reply = offer.TryShow(current_scene, target_scene);
    return reply != OfferReply::Skipped;
  });

  if (reply == OfferReply::ShownNoAds) {
    LogOffer(*acting, fmt::format("Scene Offer redirect to {}: ", GetTargetSceneName()));
  } else if (reply == OfferReply::ShowWithAds) {
    LogOffer(*acting, "Scene Offer Shown with Ads: ");
  } else {
    KlemoDebug::SceneLoader.Log(kAllSkipped);
  }
  TheRegistry().suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
  TrySetPreviousSceneName(current_scene);
  return reply;
}

// Leaves the previous scene alone when the given one belongs to a registered offer. Going from
// "Menu" through an offer's scene to "Game" therefore keeps "Menu" as the previous scene. An empty
// name is not matched, since offers such as loadables have an empty OfferScene.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  const auto owns_scene = [&scene](const auto& offer) {
    return !scene.empty() && offer->OfferScene() == scene;
  };
  if (std::ranges::any_of(Registered(), owns_scene)) return false;
  TheRegistry().previous_scene = scene;
  return true;
}

}  // namespace Klemo::SceneManagement
