#pragma once

#include "integrations/remote/config_store.h"
#include "platform/ports/analytics.h"

namespace Game::Scripts::FirebaseRemote {

/// Seeds the store, fetches the remote values and copies them in. Whatever fails, the store keeps its seeds.
class FBRController final : public Component {
 public:
  /// What `AppMetEnabled` means.
  enum class StateFBR { Default, Disable, Enable, Wrong };
  /// The names of the events that report it.
  enum class FBRType { RemoteConfig, Received_remote, Received_remote_first_launch };

  /// Raised once, after the fetch, but never on a device that lacks what the service needs.
  static Event<>& OnRemoteLoadingDone();

  void Init();

  Ref<FBRemoteConfig> fBRemoteConfig;

 private:
  void OnWake() override;
  void OnFirstFrame() override { node().MakePersistent(); }

  void CheckDependencies();
  void DependenciesChecked(const DependencyCheck& check);
  void CheckFailed(const std::string& error);
  Routine CheckAgainLater();
  void FetchComplete();
  void Activated();
  void SentEventStateFBR(int value) const;

  bool _isFirstTry = true;
  RemoteValues _remoteConfigValue;
};

EnumNames<FBRController::StateFBR> NamesOf(FBRController::StateFBR);
EnumNames<FBRController::FBRType> NamesOf(FBRController::FBRType);

}  // namespace Game::Scripts::FirebaseRemote
