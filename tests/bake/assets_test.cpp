/*
 * Bakes drawings, sounds and settings into zip bundles and plain resources, then reads the results
 * back to check them. The Assets tests use a small source tree that the fixture writes to its
 * bench, so a test can change one file and bake again; Bake() has to run before Manifest() has
 * anything to read. The ShippedAssets tests bake the real sources in kAssets, and the Atlas tests
 * give MakeAtlas() and RenderSprite() drawings made in memory.
 */
#include "bake/data/assets.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <memory>

#include "bake/art/atlas.h"
#include "bake/bitmap.h"
#include "bake/data/bundle.h"
#include "bake/picture/picture_step.h"
#include "workbench.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Reads a zip bundle into a map from entry name to bytes. The loop ends at the first index that
// zip_stat_index refuses, one past the last entry. A bundle that cannot be opened gives an empty
// map, on which at() in Manifest() throws. Nothing is written, so the archive is discarded, not
// closed.
Files Unpack(const fs::path& bundle) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(bundle.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
  Files files;
  zip_stat_t entry;
  for (zip_uint64_t index = 0; archive && zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                  zip_fclose);
    std::string& bytes = files[entry.name] = std::string(entry.size, '\0');
    EXPECT_EQ(zip_fread(file.get(), bytes.data(), bytes.size()), std::ssize(bytes));
  }
  return files;
}

std::string Square(int side, const std::string& colour, const std::string& attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {2}>)"
                     R"(<rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                     side, colour, attributes);
}

/// A small game's worth of sources.
class Assets : public testing::Test {
 protected:
  Assets() {
    // Id 1 is listed before id 0, yet the baked catalogue must hold picture 1 at index 1: the
    // order comes from the ids and not from the lines.
    bench_.Put("assets/pictures/catalogue.txt", "# id, category, drawing\n1 Food sun.svg\n0 Home sky.svg\n");
    bench_.Put("assets/pictures/sky.svg", OnSky(""));
    bench_.Put("assets/pictures/sun.svg", OnSky(R"(<circle cx="500" cy="500" r="90" fill="#fc0"/>)"));
    bench_.Put("assets/pictures/tutorial.svg", OnSky(""));
    bench_.Put("assets/art/ui/box.svg", Square(8, "red"));
    bench_.Put("assets/resources/Settings.json", "{}");
    bench_.Put("assets/sounds/english/voice.score", "clip Hi there\nresource Voices/hi\npart chirp 1 C5:0.1");
  }

  std::vector<std::string> Bake() const { return BakeAssets(bench_ / "assets", bench_ / "data"); }
  fs::path Bundle(const std::string& name) const { return bench_ / "data/streaming/AndroidBundles" / name; }
  json Manifest() const {
    return json::parse(Unpack(Bundle("AndroidBundles")).at("AssetBundleManifest.json"))["bundles"];
  }

  Workbench bench_;
};

TEST_F(Assets, BecomeBundlesAManifestAndTheGallerysCatalogue) {
  Bake();
  const std::map<std::string, std::string> hashes = Manifest();
  EXPECT_THAT(hashes, ElementsAre(Key("dorla0"), Key("dorla1"), Key("english.locale"), Key("tutorial0")));
  for (const auto& [name, hash] : hashes) EXPECT_EQ(hash, ContentHash(ReadFile(Bundle(name))));
  EXPECT_TRUE(Unpack(Bundle("dorla1")).contains("shape2.mesh"));

  const Files resources = bench_.Read("data/resources");
  // One clip of the score goes to two places with the same bytes: the locale bundle, under its
  // spoken text, and the resources, under its resource path.
  EXPECT_EQ(Unpack(Bundle("english.locale")).at("Hi there.wav"), resources.at("Voices/hi.wav"));
  EXPECT_EQ(resources.at("Settings.json"), "{}");
  EXPECT_TRUE(resources.contains("Tintaro/Blanks/1.png"));
  EXPECT_EQ(json::parse(resources.at("Tintaro/Catalogue.json"))["pictures"][1],
            json::parse(R"({"id": 1, "category": "Food", "regions": 2, "colours": 2})"));
}

TEST_F(Assets, AreBakedAgainOnlyWhereSomethingChanged) {
  Bake();
  const json before = Manifest();
  EXPECT_THAT(Bake(), IsEmpty());

  bench_.Put("assets/pictures/sun.svg", OnSky(""));
  // This is an output, while the files changed before and after it are sources. The lost output
  // and the changed drawing are baked again and listed; the removed source just has its copy
  // cleared from the resources.
  fs::remove(bench_ / "data/atlas.json");
  fs::remove(bench_ / "assets/resources/Settings.json");
  EXPECT_THAT(Bake(), ElementsAre("atlas", "dorla1"));
  EXPECT_NE(Manifest()["dorla1"], before["dorla1"]);
  EXPECT_FALSE(fs::exists(bench_ / "data/resources/Settings.json"));
}

TEST_F(Assets, NeedASoundCatalogue) {
  const std::pair<std::string, std::string> cases[] = {
      {"0 Home sky.svg\n2 Home sun.svg", "catalogue.txt: id 1 is missing"},
      {"0 Home sky.svg\n0 Home sun.svg", "line 2: id 0 is taken"},
      {"0 Hoem sky.svg", "\"Hoem\" is not a category"},
      {"0 sky.svg", "line 1: expected"},
      {"0 Home moon.svg", "moon.svg: cannot be read"},
  };
  for (const auto& [catalogue, complaint] : cases) {
    bench_.Put("assets/pictures/catalogue.txt", catalogue);
    EXPECT_THAT([&] { Bake(); }, Complains(complaint));
    // The cases share one bench, so a manifest written by any earlier one would still be found
    // here. A bad catalogue must stop the bake before that point.
    EXPECT_FALSE(fs::exists(Bundle("AndroidBundles")));
  }
}

TEST(ShippedAssets, GiveTheSameBytesASecondTime) {
  const Workbench bench;
  BakeAssets(kAssets, bench / "first");
  // A second folder, because baking into the first again would skip what has not changed and
  // compare nothing.
  BakeAssets(kAssets, bench / "second");
  const Files first = bench.Read("first");
  const Files second = bench.Read("second");
  // Equal counts, together with finding each path of the first bake in the second, make the two
  // sets of files the same.
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [path, bytes] : first) EXPECT_TRUE(second.at(path) == bytes) << path;
}

TEST(ShippedAssets, FillEveryCategoryAndGradeOfTheGallery) {
  const Workbench bench;
  BakeAssets(kAssets, bench / "data");
  const Files resources = bench.Read("data/resources");
  const json settings = json::parse(resources.at("Tintaro/GlobalSettings.json"));
  const int two_stars = settings.at("twoStarFragments");
  const int three_stars = settings.at("threeStarFragments");
  EXPECT_EQ(std::pair(two_stars, three_stars), std::pair(40, 80));

  std::map<std::string, int> categories;
  std::map<int, int> grades;
  int largest = 0;
  const json catalogue = json::parse(resources.at("Tintaro/Catalogue.json"));
  for (const json& picture : catalogue["pictures"]) {
    const int regions = picture["regions"];
    ++categories[picture["category"]];
    // The limits belong to the higher grade: 39 regions give 1, 40 and 79 give 2, and 80 gives 3.
    ++grades[regions < two_stars ? 1 : regions < three_stars ? 2 : 3];
    largest += regions > 250;
  }
  EXPECT_EQ(categories.size(), 12u);
  for (const auto& [category, count] : categories) EXPECT_EQ(count, 2) << category;
  for (const int grade : {1, 2, 3}) EXPECT_GE(grades[grade], 6) << "grade " << grade;
  EXPECT_GE(largest, 2) << "pictures of more than 250 regions";

  // The first picture teaches the palette: six buttons, and a single part for each.
  const Artwork tutorial = BakePicture(kAssets / "pictures/tutorial.svg").artwork;
  EXPECT_EQ(tutorial.regions.size(), 6u);
  EXPECT_EQ(tutorial.CountColours(), 6u);
  for (const Artwork::Region& region : tutorial.regions) EXPECT_EQ(region.shapes.size(), 1u) << region.name;
}

// Tells whether a point lies in one of the mesh's triangles, edges included. side() gives the sign
// of the turn from an edge to the point; three signs that agree mean inside, and accepting both
// directions makes the winding irrelevant. For (0,0), (10,0), (0,10) the point (2,2) gives 20, 60,
// 20 and is inside, while (8,8) gives 80, -60, 80 and is outside.
bool Covers(const Mesh& mesh, Point point) {
  const auto side = [point](Point a, Point b) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
  };
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Point a = mesh.OnSheet(mesh.indices[i]), b = mesh.OnSheet(mesh.indices[i + 1]);
    const Point c = mesh.OnSheet(mesh.indices[i + 2]);
    const double ab = side(a, b), bc = side(b, c), ca = side(c, a);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

TEST(ShippedAssets, LeaveTheToadstoolsSpotsWhiteHoweverItsCapIsPainted) {
  const BakedPicture tutorial = BakePicture(kAssets / "pictures/tutorial.svg");
  const Bitmap painted = Bitmap::FromPng(tutorial.painted_png);
  for (const Point spot :
       {Point(420, 345), Point(250, 520), Point(620, 440), Point(700, 600), Point(340, 645)}) {
    SCOPED_TRACE(fmt::format("the spot at {},{}", spot.x, spot.y));
    for (const Artwork::Region& region : tutorial.artwork.regions) {
      // A region that reached over a spot would colour it when painted, so the spot has to be left
      // to the paper, which belongs to no region.
      for (const Artwork::Shape& shape : region.shapes) EXPECT_FALSE(Covers(shape.mesh, spot)) << region.name;
    }
    EXPECT_TRUE(Covers(tutorial.artwork.paper, spot));
    // Spots are given in the drawing's units, so they are scaled to find the pixel in the smaller
    // or larger preview.
    EXPECT_EQ(painted.Pixel(spot.x * kPreviewScale, spot.y * kPreviewScale), 0xFFFFFFFF);
  }
  EXPECT_TRUE(tutorial.contents.contains("Paper.mesh"));
  EXPECT_EQ(json::parse(tutorial.contents.at("description.json"))["paper"]["name"], "Paper");
}

TEST(Atlas, KeepsSpritesApartAndOpensAnotherPageWhenOneIsFull) {
  const Files atlas =
      MakeAtlas({RenderSprite("red", Square(800, "#f00")), RenderSprite("green", Square(800, "#0f0")),
                 RenderSprite("blue", Square(20, "#00f", R"(data-pivot="2 4" data-slice="2 4 6 8")"))});
  const json index = json::parse(atlas.at("atlas.json"));
  EXPECT_EQ(index["pages"].size(), 2u);
  // Pivot and slice are given in the drawing's units and come out 1.5 times as large: 2 4 becomes
  // 3 6, and 2 4 6 8 becomes 3 6 9 12.
  EXPECT_EQ(index["sprites"]["blue"]["pivot"], json({3, 6}));
  EXPECT_EQ(index["sprites"]["blue"]["slice"], json({3, 6, 9, 12}));

  for (const auto& [name, colour] :
       {std::pair("red", 0xFFFF0000), {"green", 0xFF00FF00}, {"blue", 0xFF0000FF}}) {
    const json& sprite = index["sprites"][name];
    const Bitmap page = Bitmap::FromPng(atlas.at(index["pages"][sprite["page"].get<int>()]));
    const auto [x, y, width, height] = sprite["rect"].get<std::array<int, 4>>();
    // The rect leaves out the padding, so these two pixels are the outermost corners of the border
    // around the sprite. They must have the sprite's own colour, so that smoothing at its edge
    // does not mix in a neighbour or an empty pixel.
    EXPECT_EQ(page.Pixel(x - kSpritePadding, y - kSpritePadding), colour) << name;
    EXPECT_EQ(page.Pixel(x + width + kSpritePadding - 1, y + height + kSpritePadding - 1), colour) << name;
  }
}

TEST(Atlas, GivesTheFirstScreensSpritesAPageOfTheirOwn) {
  const auto squares = [] {
    return std::vector{RenderSprite("red", Square(20, "#f00")), RenderSprite("green", Square(30, "#0f0")),
                       RenderSprite("blue", Square(10, "#00f"))};
  };
  const json index = json::parse(MakeAtlas(squares(), {"blue", "red"}).at("atlas.json"));
  EXPECT_EQ(index["pages"].size(), 2u);
  for (const auto& [name, page] : {std::pair("red", 0), {"blue", 0}, {"green", 1}}) {
    EXPECT_EQ(index["sprites"][name]["page"], page) << name;
  }
  const Files alone = MakeAtlas(squares(), {"blue"});
  // As wide as what it holds.
  EXPECT_LT(Bitmap::FromPng(alone.at("atlas/page0.png")).width(), 100);
  // Without a list of names all three fit on one page, so the second page above comes from the
  // names and not from lack of room.
  EXPECT_EQ(json::parse(MakeAtlas(squares()).at("atlas.json"))["pages"].size(), 1u);
  EXPECT_THROW(MakeAtlas(squares(), {"purple"}), Error);
}

TEST(Atlas, GivesClearPixelsTheColourBesideThem) {
  const Sprite dot = RenderSprite("dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
                                              <circle cx="10" cy="10" r="5" fill="#fff"/></svg>)");
  EXPECT_EQ(dot.image.pixels.front().alpha, 0);
  // Pixels outside the dot are clear but must still be white underneath. Were they black,
  // smoothing would draw a dark rim around the sprite. The assertion stops at the first wrong
  // pixel instead of reporting hundreds.
  for (const Image::Pixel pixel : dot.image.pixels) ASSERT_EQ(pixel.red, 255);
}

}  // namespace
}  // namespace bake
