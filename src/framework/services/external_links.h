#pragma once

#include <string>

#include "framework/settings/klemo_settings.h"
#include "framework/ui/click_handlers.h"
#include "framework/ui/ordered_views.h"

// Controls that lead the player out of the game.
namespace Klemo {

/// Opens this platform's privacy policy or terms of use. Without that address it hides its node.
class OpenPolicyURL final : public PointerClickBase {
 public:
  bool openTermsOfUse = false;

 private:
  void OnFirstFrame() override;
  void Click(const PointerEventData&) override { Device::OpenLink(address()); }

  const std::string& address() const;
};

/// Opens a fixed address.
class OpenURL final : public PointerClickBase {
 public:
  std::string URL = KlemoSettings::settings().web_site_url;
  /// Empty if iOS has no address of its own.
  std::string overrideForIOS;

 private:
  void Click(const PointerEventData&) override;
};

/// Something on the screen that leads outside, and has to give way to other overlays.
class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  virtual bool IsStatic() const = 0;
  virtual void Show(bool visible) = 0;
};

using IExternalLink = IExternalLinkView;

/// Takes part in the ordered views while it is active, and tells its scene when to show and hide the link.
class ExternalLinkComponent final : public Component, public IOrderedView, public IExternalLinkView {
 public:
  static constexpr int kStaticOrder = -100;

  bool IsStatic() const override { return is_static; }
  void Show(bool visible) override { visible ? OnExternalLinkShow() : OnExternalLinkHide(); }
  void OnVisibilityChanged(bool visible) override { Show(visible); }

  /// A static link lies beneath every panel; any other goes on top when it appears.
  bool is_static = false;
  Event<> OnExternalLinkHide;
  Event<> OnExternalLinkShow;

 private:
  void OnActive() override;
  void OnInactive() override { OrderedViewsManager::RemoveView(this); }
};

/// For older callers. The ordered views do this work now.
namespace ExternalLinksManager {

inline void AddLink(IExternalLink&) {}
inline void DeleteLink(IExternalLink&) {}

}  // namespace ExternalLinksManager

}  // namespace Klemo
