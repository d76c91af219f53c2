/*
 * Runs a review through the Java plug-in on a device, and opens the store page in its place in the
 * editor or after a failure. Launch shows the wait panel and calls the bridge; the listener's
 * answer, from whatever thread, queues the closing of the panel and the caller's callback for the
 * next frame.
 */
#include "framework/services/in_app_review.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/const_settings.h"
#include "framework/ui/warning_panel.h"
#include "platform/ports/java.h"

namespace Klemo::Services {
namespace {

constexpr char kBridge[] = "com.diruzuvadadu.review.AppReviewBridge";
constexpr char kListener[] = "com.diruzuvadadu.review.AppReviewListener";

/// One review, from the call to the plug-in to its answer. That may come on any thread, so it only queues
/// work for the next frame.
class InAppReviewAndroid final : public std::enable_shared_from_this<InAppReviewAndroid> {
 public:
  explicit InAppReviewAndroid(Action<> callback) : callback_(std::move(callback)) {}

  void launch() {
    // Comes before the call to the bridge, because the answer may use the queue from another
    // thread at once.
    NextFrameCall::EnsureService();
    wait_panel_ = WarningPanel::ShowPleaseWait(true, false);
    try {
      Java::Class(kBridge)->Call("launch", MakeListener());
    } catch (const std::exception& e) {
      KlemoDebug::SceneLoader.Exception("Launch In-App review failed", e);
      // A bridge that throws ends like a review that failed, so the panel still closes and the
      // callback still runs.
      onFailed();
    }
  }

  void onFailed() {
    // Queued ahead of the closing of the panel and the callback, which onComplete adds.
    NextFrameCall::Add(&InAppReview::OpenBrowser);
    onComplete();
  }

  void onComplete() {
    NextFrameCall::Add({shared_from_this(), &InAppReviewAndroid::CloseWaitPanel});
    if (callback_ != nullptr) NextFrameCall::Add(callback_);
  }

 private:
  JavaRef MakeListener() {
    auto listener = std::make_shared<JavaProxy>(kListener);
    // The listener's handlers own this object. Launch keeps no pointer to it after the call.
    listener->On("onComplete", [self = shared_from_this()](const JavaArguments&) { self->onComplete(); });
    listener->On("onFailed", [self = shared_from_this()](const JavaArguments&) { self->onFailed(); });
    return listener;
  }

  void CloseWaitPanel() {
    if (wait_panel_) wait_panel_->HideMessage();  // the player may have tapped it away
  }

  const Action<> callback_;
  Ref<WarningPanel> wait_panel_;
};

}  // namespace

void InAppReview::Launch(Action<> callback) {
  if (!Device::facts().in_editor) return std::make_shared<InAppReviewAndroid>(std::move(callback))->launch();
  OpenBrowser();
  callback();
}

void InAppReview::OpenBrowser() {
  const std::string link = ConstSettings::GetApplicationMarketURL();
  if (Device::facts().in_editor) {
    KlemoDebug::SceneLoader.Warning("Open URL: {}", link);
  } else if (link.size() > 1) {
    Device::OpenLink(link);
  }
}

}  // namespace Klemo::Services
