#pragma once

#include "framework/klemo.h"
#include "platform/core/action.h"

/// Lets the player review the game without leaving it, through the store's plug-in.
namespace Klemo::Services::InAppReview {

/// Shows the please-wait panel until the review has ended. If there can be none, the store page opens
/// instead. Either way `callback`, which may be empty, follows on the main thread.
void Launch(Action<> callback = nullptr);
/// Opens the game's own store page. The editor only logs its address.
void OpenBrowser();

}  // namespace Klemo::Services::InAppReview
