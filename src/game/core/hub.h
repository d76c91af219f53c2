#pragma once

#include <mutex>

#include "game/boosters/boosters.h"
#include "game/picture/color_list.h"
#include "game/tintaro.h"
#include "platform/core/event.h"
#include "platform/core/static.h"

// The hub through which the components of the painting scene talk. They attach while they are active, and a
// raiser never knows who listens. Each event is followed by the function that raises it.
namespace Tintaro {

struct ColouringPartMassive;
class PuzzlePart;

/// An `Event` that any thread may attach to and detach from.
template <class... Args>
class HubEvent {
 public:
  void operator+=(Action<Args...> handler) {
    const std::lock_guard lock(mutex_);
    event_ += std::move(handler);
  }
  void operator-=(const Action<Args...>& handler) {
    const std::lock_guard lock(mutex_);
    event_ -= handler;
  }
  void operator()(Args... args) { Snapshot()(args...); }

  /// The one event that `Name` stands for.
  template <class Name>
  static HubEvent& Named() {
    struct State : HubEvent {};
    return Static<State>::Get();
  }

 private:
  Event<Args...> Snapshot() {
    const std::lock_guard lock(mutex_);
    return event_;
  }

  std::mutex mutex_;
  Event<Args...> event_;
};

/// The picture stands in the scene.
inline auto& OnStart() { return HubEvent<int>::Named<struct StartGameEvent>(); }
inline void StartGame(int id) { OnStart()(id); }

/// The picture is ready for its saved state.
inline auto& OnLoadPuzzle() { return HubEvent<int>::Named<struct LoadPuzzleEvent>(); }
inline void LoadPuzzle(int id) { OnLoadPuzzle()(id); }

/// A saved part is to be painted, silently.
inline auto& OnLoadedPart() { return HubEvent<PuzzlePart&>::Named<struct LoadPartEvent>(); }
inline void LoadPart(PuzzlePart& part) { OnLoadedPart()(part); }

/// The saved state is restored.
inline auto& OnLoaded() { return HubEvent<int>::Named<struct LoadedEvent>(); }
inline void Loaded(int id) { OnLoaded()(id); }

/// The application loader is about to leave the scene.
inline auto& OnChangeScene() { return HubEvent<>::Named<struct ChangeSceneEvent>(); }
inline void ChangeScene() { OnChangeScene()(); }

/// The player wants to begin the picture again.
inline auto& OnRestartPuzzle() { return HubEvent<>::Named<struct RestartPuzzleEvent>(); }
inline void RestartPuzzle() { OnRestartPuzzle()(); }

/// With the camera's orthographic size.
inline auto& OnZoom() { return HubEvent<float>::Named<struct ZoomEvent>(); }
inline void Zoom(float size) { OnZoom()(size); }

/// The camera is to show the whole picture.
inline auto& OnReScale() { return HubEvent<>::Named<struct ReScaleEvent>(); }
inline void ReScale() { OnReScale()(); }

/// A colour is selected.
inline auto& OnChangeColouringPart() {
  return HubEvent<ColouringPartMassive&>::Named<struct ChangeColouringPartEvent>();
}
inline void ChangeColouringPart(ColouringPartMassive& group) { OnChangeColouringPart()(group); }

/// The player has to pick a colour first.
inline auto& OnPaintWithoutColor() { return HubEvent<>::Named<struct PaintWithoutColorEvent>(); }
inline void PaintWithoutColor() { OnPaintWithoutColor()(); }

/// A part is being painted, and has not yet left its group.
inline auto& OnPaint() { return HubEvent<PuzzlePart&>::Named<struct PaintEvent>(); }
inline void Paint(PuzzlePart& part) { OnPaint()(part); }

/// It has left its group.
inline auto& OnPainted() { return HubEvent<PuzzlePart&>::Named<struct PaintedEvent>(); }
inline void Painted(PuzzlePart& part) { OnPainted()(part); }

/// A group has no parts left.
inline auto& OnCompleteColor() { return HubEvent<const ColorList&>::Named<struct CompleteColorEvent>(); }
inline void CompleteColor(const ColorList& colours) { OnCompleteColor()(colours); }

/// The picture is finished, or a finished one was opened.
inline auto& OnComplete() { return HubEvent<int>::Named<struct CompleteEvent>(); }
inline void Complete(int id) { OnComplete()(id); }

/// The player wants to see the replay.
inline auto& OnVideoAgainPressed() { return HubEvent<>::Named<struct VideoAgainEvent>(); }
inline void VideoAgain() { OnVideoAgainPressed()(); }

/// A replay has ended.
inline auto& OnFinishVideoShowing() { return HubEvent<>::Named<struct FinishVideoShowingEvent>(); }
inline void FinishVideoShowing() { OnFinishVideoShowing()(); }

/// The moment for the stars.
inline auto& OnFirstFinishVideoComplete() { return HubEvent<int>::Named<struct FirstVideoCompleteEvent>(); }
inline void FirstVideoComplete(int id) { OnFirstFinishVideoComplete()(id); }

/// A booster is to be carried out.
inline auto& OnUsedBooster() { return HubEvent<Boosters>::Named<struct UseBoosterEvent>(); }
inline void UseBooster(Boosters booster) { OnUsedBooster()(booster); }

/// The bucket, the brush or the bomb begins.
inline auto& OnStartUsingBooster() { return HubEvent<>::Named<struct StartUsingBoosterEvent>(); }
inline void StartUsingBooster() { OnStartUsingBooster()(); }

/// It has ended.
inline auto& OnStopUsingBooster() { return HubEvent<Boosters>::Named<struct StopUsingBoosterEvent>(); }
inline void StopUsingBooster(Boosters booster) { OnStopUsingBooster()(booster); }

/// The lamp points at a part.
inline auto& OnTutorialPressed() { return HubEvent<PuzzlePart&>::Named<struct TutorialPressEvent>(); }
inline void TutorialPress(PuzzlePart& part) { OnTutorialPressed()(part); }

/// An advert has earned this many lamps.
inline auto& OnRewardedComplete() { return HubEvent<int>::Named<struct RewardCompleteEvent>(); }
inline void RewardComplete(int count) { OnRewardedComplete()(count); }

/// An advert has earned one booster.
inline auto& OnBoosterRewardComplete() {
  return HubEvent<Boosters>::Named<struct RewardBoostersCompleteEvent>();
}
inline void RewardBoostersComplete(Boosters booster) { OnBoosterRewardComplete()(booster); }

/// This many of every booster were added.
inline auto& OnBoosterAddedComplete() { return HubEvent<int>::Named<struct BoosterAddedCompleteEvent>(); }
inline void BoosterAddedComplete(int count) { OnBoosterAddedComplete()(count); }

}  // namespace Tintaro
