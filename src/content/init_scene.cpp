#include "content/init_scene.h"

#include "content/outside_services.h"
#include "content/widgets.h"

namespace content {

void BuildInitScene(Scene& scene) {
  constexpr Vec2 kLogoSize{360, 320};
  constexpr float kNameFont = 96;

  MainCamera(scene);
  Node& canvas = ScreenCanvas(scene, "Canvas");
  // Plain: the pattern lies among the art that is still being decoded while this shows.
  Plate(canvas, "Backdrop", theme::kCream);
  auto& brand = Column(SafeArea(canvas), "Brand", theme::kSmallGap);
  Resize(Picture(brand, "Logo", "ui/logo"), kLogoSize);
  Label(brand, "Name", "Tintaro", kNameFont, theme::kViolet);

  AddOutsideServices(scene);
}

}  // namespace content
