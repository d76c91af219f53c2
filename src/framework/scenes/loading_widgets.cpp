/*
 * Shows the scene loader's progress as a filled image, a percentage or a stretched rectangle,
 * subscribed from OnActive until OnInactive.
 */
#include "framework/scenes/loading_widgets.h"

#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Klemo::SceneManagement {

void LoadingWidget::OnActive() {
  // Wipes what the last activation left, which would otherwise stay until the next progress event.
  Clear();
  SceneLoaderBase::OnLoadProgressChange() += {this, &LoadingWidget::Show};
}

void LoadingWidget::OnInactive() { SceneLoaderBase::OnLoadProgressChange() -= {this, &LoadingWidget::Show}; }

void LoadingIndicator::UpdateIndicator(float progress) { node().Get<Image>()->fill_amount = progress; }

void LoadingPercent::UpdatePercent(float progress) {
  // A progress of 0.256 gives "25.6 %", with the language's decimal separator.
  node().Get<Text>()->text = Languages::WithDecimalSeparator(fmt::format("{:.1f} %", progress * 100));
}

void LoadingPercent::Clear() { node().Get<Text>()->text.clear(); }

void LoadingProgressRect::OnLoadProgressChange(float progress) { node().rect().SetAnchorMax({progress, 1}); }

}  // namespace Klemo::SceneManagement
