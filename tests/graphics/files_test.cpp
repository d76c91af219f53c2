/*
 * Feeds sound and damaged files to the readers for images, meshes, sprites and movies, and checks
 * what comes out. RedBelowBlue supplies the image for most of the tests, and MeshFile builds mesh
 * files whose parts can be made to disagree. Damaged input must be refused, or give an image of
 * the size that its header claims. Files that are looked up by name are put in place with Ship
 * before they are loaded.
 */
#include "platform/core/encoding.h"
#include "platform/core/time.h"
#include "platform/graphics/movie.h"
#include "platform/graphics/sprite.h"
#include "support/app_test.h"

namespace {

using namespace platform;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class GraphicsFiles : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  static Bitmap RedBelowBlue() {
    Bitmap bitmap({48, 32}, Color::Hex(0x0000FF));
    // Row 0 is the bottom row, so filling the first 16 of the 32 rows makes the lower half red.
    std::fill_n(bitmap.pixels().begin(), 48 * 16, kRed);
    return bitmap;
  }
};

template <class T>
std::string BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string MeshFile(const std::vector<std::uint32_t>& counts, const std::vector<float>& coordinates,
                     const std::vector<std::uint32_t>& indices) {
  // The layout is a four-letter mark, the counts of corners and of indices, two floats for each
  // corner, then the indices. The counts are passed separately, so a test can let them contradict
  // the data.
  return "TMSH" + BytesOf(counts) + BytesOf(coordinates) + BytesOf(indices);
}

TEST_F(GraphicsFiles, ImagesSurviveBothFormats) {
  Bitmap original = RedBelowBlue();
  // A mostly transparent pixel in the last corner shows that PNG keeps the exact colour along with
  // the alpha.
  original.at(47, 31) = {10, 20, 30, 40};
  EXPECT_EQ(Bitmap::Decode(original.EncodePng()).value().pixels(), original.pixels());

  const Bitmap lossy = Texture::Decode(original.EncodeJpeg())->ReadPixels();
  EXPECT_EQ(lossy.size(), original.size());
  // JPEG loses detail, so the colours are compared with some slack and twelve or so rows away from
  // the border between them.
  EXPECT_GT(lossy.at(4, 4).r, 240);
  EXPECT_GT(lossy.at(4, 28).b, 240);
}

TEST_F(GraphicsFiles, DamagedImagesAreRefusedOrKeepTheSizeTheyClaim) {
  for (const std::string& file : {RedBelowBlue().EncodePng(), RedBelowBlue().EncodeJpeg()}) {
    EXPECT_FALSE(Texture::Decode(file.substr(0, 30)));
    for (std::size_t at = 0; at < file.size(); at += 3) {
      std::string flipped = file;
      // Flips the highest and the lowest bit of one byte, moving three bytes further each time;
      // the other variant cuts the file off at the same place.
      flipped[at] ^= 0x81;
      for (const std::string& damaged : {flipped, file.substr(0, at)}) {
        const auto bitmap = Bitmap::Decode(damaged);
        EXPECT_TRUE(!bitmap || bitmap->size() == Bitmap::PeekSize(damaged)) << at;
      }
    }
  }
  EXPECT_FALSE(Bitmap::Decode(Bitmap({Bitmap::kMaxSide + 1, 1}).EncodePng()));
  EXPECT_FALSE(Bitmap::Decode(Bitmap({1, Bitmap::kMaxSide + 1}).EncodeJpeg()));
}

TEST_F(GraphicsFiles, ArtReadAheadGivesItsPixelsOnceAndStillTellsOfDamage) {
  const std::string file = RedBelowBlue().EncodePng();
  const auto art = Texture::FromArt(file);
  art->ReadAhead();
  art->ReadAhead();
  EXPECT_EQ(art->ReadPixels().pixels(), RedBelowBlue().pixels());
  // Once taken, the pixels are read anew.
  EXPECT_EQ(art->ReadPixels().pixels(), RedBelowBlue().pixels());

  const auto damaged = Texture::FromArt(file.substr(0, file.size() / 2));
  damaged->ReadAhead();
  // Half a file still holds the header, so the size is right even though some of the pixels are
  // missing.
  EXPECT_EQ(damaged->ReadPixels().size(), RedBelowBlue().size());
  // The damage is reported once, although the file was both read ahead and asked for its pixels.
  EXPECT_EQ(TakeLogged("is damaged"), 1);
  // One that is never taken is waited for as it goes.
  Texture::FromArt(file)->ReadAhead();
}

TEST_F(GraphicsFiles, ReadsOnlySoundMeshes) {
  const std::vector<float> corners{0, 0, 100, 0, 0, 50};
  const std::string sound = MeshFile({3, 3}, corners, {0, 1, 2});
  // The corners span 100 by 50 and the scale of 0.5 halves both.
  EXPECT_EQ(Mesh::Parse(sound, 0.5f)->bounds, (Rect{{0, 0}, {50, 25}}));

  // In turn: cut within the counts, one byte short, one byte too long, an index equal to the
  // number of corners, indices that make no whole triangle, a corner count far beyond the data,
  // and a coordinate that is not a number.
  for (const std::string& damaged :
       {sound.substr(0, 6), sound.substr(0, sound.size() - 1), sound + "x",
        MeshFile({3, 3}, corners, {0, 1, 3}), MeshFile({3, 2}, corners, {0, 1}),
        MeshFile({0xFFFFFFFF, 3}, corners, {0, 1, 2}), MeshFile({3, 3}, {0, 0, NAN, 0, 0, 1}, {0, 1, 2})}) {
    EXPECT_FALSE(Mesh::Parse(damaged));
  }
}

TEST_F(GraphicsFiles, FindsSpritesInTheAtlasAndAmongTheResources) {
  Ship("page.png", RedBelowBlue().EncodePng());
  Ship("resources/loose.png", RedBelowBlue().EncodePng());
  Ship("atlas.json", R"({"pixels_per_unit": 2, "pages": ["page.png"], "sprites": {
      "ui/card": {"page": 0, "rect": [12, 0, 24, 16], "pivot": [4, 2], "slice": [2, 4, 6, 8]}}})");

  const auto card = LoadSprite("ui/card");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->name, "card");
  // The rectangle is in page pixels from the top left: 12 / 48 = 0.25 to 36 / 48 = 0.75 across.
  // The page's upper 16 of 32 rows become 0.5 to 1, since uv runs upwards.
  EXPECT_EQ(card->uv, (Rect{{0.25f, 0.5f}, {0.75f, 1}}));
  // The pivot is also counted from the top left, and two pixels make a unit: x runs from -4 / 2 =
  // -2 to 20 / 2 = 10, and y from -14 / 2 = -7 to 2 / 2 = 1.
  EXPECT_EQ(card->bounds, (Rect{{-2, -7}, {10, 1}}));
  EXPECT_EQ(card->border.top, 2);
  EXPECT_EQ(card->border.bottom, 4);
  EXPECT_EQ(LoadSprite("loose")->size(), Vec2(48, 32));
  // The page exists one folder above the resources, but a name cannot climb out to it.
  EXPECT_FALSE(LoadSprite("../page"));
}

TEST_F(GraphicsFiles, TheGameWaitsForAMovie) {
  // One pixel: red for half a second, then blue for half a second.
  Ship("streaming/splash.gif",
       *FromBase64(
           "R0lGODlhAQABAIAAAP8AAAAA/yH5BAAyAAAALAAAAAABAAEAAAICRAEAIfkEADIAAAAsAAAAAAEAAQAAAgJMAQA7"));
  window().pixels = {40, 80};
  Movie::PlayFullScreen("missing.gif");
  EXPECT_FALSE(Movie::playing());

  Movie::PlayFullScreen("splash.gif");
  RunFor(0.4f);
  // Close to a corner of the 40 by 80 window, so the movie's single pixel must have been stretched
  // over the screen.
  EXPECT_EQ(Screenshot().at(1, 78), kRed);
  RunFor(0.4f);
  EXPECT_EQ(Screenshot().at(1, 78), kBlue);
  // After 0.8 s of movie the game's clock has not moved, not even the unscaled one. It starts once
  // the movie's full second is over.
  EXPECT_EQ(Time::unscaled_now(), 0);
  RunFor(0.4f);
  EXPECT_FALSE(Movie::playing());
  EXPECT_GT(Time::unscaled_now(), 0);
}

}  // namespace
