/*
 * Fills the recommendation buttons with pictures that are neither the current one nor have saved
 * part data, then hides the panel's own node.
 */
#include "menu/win_panel.h"

#include "game/core/app_loader.h"
#include "game/painting/json_part_data.h"

namespace Tintaro {

constexpr std::size_t kRecommendations = 2;

void WinPanel::Init() {
  const GlobalSettings& settings = AppLoader::globalSettings();
  const std::string scene = NameOf(settings.gameSceneName);
  const int pictures = settings.spritesDatabase ? std::ssize(settings.spritesDatabase->sprites) : 0;
  const std::size_t wanted = std::min(kRecommendations, m_RecommendationButtons.size());

  std::size_t offered = 0;
  // Goes through the ids in ascending order and stops when the buttons are used up. With five
  // pictures, the current one 0 and data for 1, it offers 2 and 3.
  for (int id = 0; id < pictures && offered < wanted; ++id) {
    if (id == AppLoader::CurrentIdPuzzle() || JsonPartData::Exists(id, scene)) continue;
    SetButton(*m_RecommendationButtons[offered++], id);
  }
  if (offered == 0) m_ReccomendationPanel->SetActive(false);
  node().SetActive(false);
}

void WinPanel::SetButton(PuzzleButton& tile, int id) {
  tile.idPuzzleOnScene = id;
  tile.node().SetActive(true);
  tile.LoadDefaultSprite();
}

}  // namespace Tintaro
