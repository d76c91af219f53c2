/*
 * Runs a picture while it is played: it numbers the parts, starts the picture and moves the
 * highlight between colour groups. `Init` either announces the picture to the hub at once or plays
 * the intro first and lets `EndIntro` do so. While the component is active, the hub's colour
 * change event reaches `ChangeColor`.
 */
#include "game/picture/puzzle.h"

#include <algorithm>

#include "game/core/hub.h"
#include "game/picture/layers.h"
#include "platform/core/log.h"

namespace Tintaro {
namespace {

// Compares colours by `EqualsRGB`, not by the identity of the list, and returns the first match.
// Taking the groups by `auto&` lets the result be const or not, as the container is.
auto* FindIn(auto& groups, const ColorList& colours) {
  const auto found = std::ranges::find_if(
      groups, [&](auto& group) { return ColorEquals::EqualsRGB(*group.colors, colours); });
  return found == groups.end() ? nullptr : &*found;
}

int CountIn(const Puzzle::Groups& groups, const ColorList& colours) {
  const ColouringPartMassive* group = FindIn(groups, colours);
  return group ? static_cast<int>(group->parts.size()) : 0;
}

}  // namespace

void Puzzle::Start() {
  // The first frame calls this too, so an earlier call from elsewhere must not make it run twice.
  if (std::exchange(started_, true)) return;
  InitContour();
  InitParts();
}

void Puzzle::Init(int id) {
  index = id;
  partsHolder->SetActive(!m_IsAnimationAvailable);
  if (m_IsAnimationAvailable) {
    m_AnimationController->SetAnimation("animation", false, {this, &Puzzle::EndIntro});
  } else {
    Tintaro::LoadPuzzle(id);
  }
}

ColouringPartMassive* Puzzle::FindGroup(const ColorList& colours) { return FindIn(colouringParts, colours); }

ColouringPartMassive* Puzzle::FirstUnfinishedGroup() {
  const auto found = std::ranges::find(colouringParts, false, &ColouringPartMassive::isCompleteColor);
  return found == colouringParts.end() ? nullptr : &*found;
}

int Puzzle::IndexOf(const ColouringPartMassive& group) const {
  // Looks for the object itself, not for equal colours, so a group from `defParts` gives -1 even
  // if a live group has the same colours.
  const auto found = std::ranges::find_if(colouringParts, [&group](auto& other) { return &other == &group; });
  return found == colouringParts.end() ? -1 : static_cast<int>(found - colouringParts.begin());
}

int Puzzle::CalculateColor(const ColorList& colours) const { return CountIn(colouringParts, colours); }
int Puzzle::CalculateColorDef(const ColorList& colours) const { return CountIn(defParts, colours); }

void Puzzle::ChangeColor(ColouringPartMassive& group) {
  // The old highlight goes off before the new one comes on. If the same group is chosen again, it
  // ends up highlighted; the other order would leave it dark.
  Outline(m_ColorTemp, false);
  Outline(group.colors, true);
  m_ColorTemp = group.colors;
}

void Puzzle::OnActive() { Tintaro::OnChangeColouringPart() += {this, &Puzzle::ChangeColor}; }
void Puzzle::OnInactive() { Tintaro::OnChangeColouringPart() -= {this, &Puzzle::ChangeColor}; }

void Puzzle::InitContour() {
  Node& first = partsHolder->child(0);
  if (first.name() != kContour)
    return Log::Info("<color=green> InitContour: go.name = {} ---</color>", first.name());
  first.layer = kContourLayer;
  if (const auto renderer = first.Get<SpriteRenderer>()) renderer->SetSortingLayerName(kContour);
}

void Puzzle::InitParts() {
  // Numbers start at 1, so the parts of the third group show "3".
  for (int number = 1; const ColouringPartMassive& group : colouringParts) {
    for (const Ref<PuzzlePart>& part : group.parts) part->Init(number, group.colors);
    ++number;
  }
}

void Puzzle::EndIntro() {
  m_AnimationController->node().SetActive(false);
  // The parts are switched on before the hub is told to load the picture.
  partsHolder->SetActive(true);
  Tintaro::LoadPuzzle(index);
}

void Puzzle::Outline(const SharedColors& colors, bool highlighted) {
  for (const ColouringPartMassive& group : colouringParts) {
    // Compares the shared pointers. Before the first choice `m_ColorTemp` is null and matches no
    // group that has a list.
    if (group.colors != colors) continue;
    for (const Ref<PuzzlePart>& part : group.parts) part->Outline(highlighted);
  }
}

}  // namespace Tintaro
