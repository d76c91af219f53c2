#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/gallery/catalogue.h"
#include "platform/ui/image.h"

namespace Tintaro {

class ParticlesPool;
struct JsonPartData;

/// The tile of one picture, in the gallery, in the challenge or on the finish panel. It shows how far the
/// picture is painted, and opens it when it is pressed.
class PuzzleButton final : public Component {
 public:
  /// How many pictures have been opened from tiles.
  static constexpr char kOpenedCountKey[] = "CountInitLevel";

  int idPuzzleOnScene = 0;
  Ref<Image> imageButton;
  /// The stars of a finished picture, and the places that wait for them.
  std::vector<Ref<Node>> rewardIcons;
  std::vector<Ref<Node>> rewardBackGrounds;
  Ref<Node> challangeCompleteIcon;
  /// The lock, until the tile's grade is opened.
  Ref<Node> closeButtonImage;
  Ref<ParticlesPool> particlesPool;
  PictureSummary deParserBase;
  /// Such a tile has no grade, no grade lock and no stars.
  bool isChellangeButton = false;
  /// If set, makes the lock and the stars of a gallery tile once it comes near the view.
  std::function<void(PuzzleButton&)> dress;
  FilterImage filter = FilterImage::Other;
  /// Also true for a finished picture.
  bool isInProgress = false;
  bool isInComplete = false;

  void Init();
  /// Call it after the id has been set.
  void InitChallangeButton();
  int CalculateGrade(FilterImage category) const;

  /// Does nothing without a sound record.
  void LoadFromJson();
  void LoadDefaultSprite();
  /// Makes what `dress` makes, shown as the tile's state is; once.
  void Dress();
  bool dressed() const { return !dress; }
  /// A gallery tile leaves its thumbnail to be shown once it comes near the view.
  bool thumbnail_due() const { return thumbnail_due_; }
  void ShowThumbnail();

  void Click();

  /// Unlocks it if this is its grade.
  void PuzzleOpen(int grade);
  void PuzzleOpen() { PuzzleOpen(m_Grade); }

  void Prepare(const Ref<ParticlesPool>& pool) { particlesPool = pool; }
  /// The lock of the first run, which ignores every press.
  void SetLock(bool value) { _lock = value; }
  /// The lock of its grade.
  void ChangeLockState(bool value) { m_IsLock = value; }
  bool IsLock() const { return m_IsLock; }

  int grade() const { return m_Grade; }
  /// The painting scene's name and the id, as the challenge and the popularity list spell it.
  std::string puzzle_name() const;

 private:
  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;

  Action<int> OpenHandler();
  /// Returns false if there is no record.
  bool ShowRecord(bool with_thumbnail);
  /// The places for the grade's stars, and the stars themselves once the picture is finished.
  void ShowStars();
  void ShowThumbnail(const JsonPartData& record);

  int m_Grade = 0;
  bool _lock = false;
  bool m_IsLock = true;
  bool thumbnail_due_ = false;
};

using PuzzleButtons = std::vector<Ref<PuzzleButton>>;

/// From 1 to 3, for a picture of so many regions.
int GradeOf(int layer_count, int two_stars_from, int three_stars_from);

}  // namespace Tintaro
