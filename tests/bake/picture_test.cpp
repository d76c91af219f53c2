/*
 * Bakes drawings and checks that the result looks right and keeps within its limits. `BakePicture`
 * yields two PNGs, the `Artwork` behind them and the files to ship; shipped drawings are judged on
 * all of these, with librsvg's rendering as the yardstick and the meshes read back from their
 * bytes. Small inline drawings then pin down single rules. The last tests run the built program in
 * a folder of its own and look at its exit status, log and output files.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "bake/picture/picture_step.h"
#include "workbench.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Compares red, green and blue but not alpha, each with a tolerance of 48 steps out of 255. Blues
// of 0x00 and 0x30 are alike; 0x00 and 0x31 are not.
bool LookAlike(uint32_t a, uint32_t b) {
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= 48;
  });
}

/// Counts the pixels, beside the outline or in the artist's own ink, that librsvg draws differently.
int CountStrayPixels(const fs::path& drawing, const BakedPicture& picture) {
  const Bitmap painted = Bitmap::FromPng(picture.painted_png);
  const Bitmap blank = Bitmap::FromPng(picture.blank_png);
  const Bitmap source = Bitmap::FromSvg(ReadFile(drawing), painted.width(), painted.height());
  int strays = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      // What the drawing leaves bare is the white of the sheet.
      const uint32_t wanted = (source.Pixel(x, y) & kOpaque) == 0 ? kWhite : source.Pixel(x, y);
      // The blank picture is white except where the bake drew an outline, which the drawing knows
      // nothing of. Such pixels are compared only where the drawing itself has ink, for there the
      // bake must have ink too.
      const bool comparable = blank.Pixel(x, y) == kWhite || wanted == (kOpaque | kInk);
      strays += comparable && !LookAlike(painted.Pixel(x, y), wanted);
    }
  }
  return strays;
}

/// Reads a .mesh file as the game does, and gives its triangles on the sheet.
std::vector<Line> ReadTriangles(const std::string& bytes, Point pivot) {
  size_t offset = 4;
  // The argument only selects the type: `0u` reads an unsigned integer, `0.f` a float. `at` is
  // asked for the number's last byte, so a file that ends too early throws before anything is
  // copied.
  const auto take = [&]<typename Number>(Number number) {
    std::memcpy(&number, &bytes.at(offset + sizeof number - 1) - (sizeof number - 1), sizeof number);
    offset += sizeof number;
    return number;
  };
  EXPECT_TRUE(bytes.starts_with("TMSH"));
  // The order of these declarations is the order in the file: the vertex count, then the index
  // count. An index count of 9 makes 3 triangles.
  std::vector<Point> vertices(take(0u));
  std::vector<Line> triangles(take(0u) / 3);
  // Braces make the two reads run left to right, x before y. Heights in the file point up while
  // those of the sheet point down, so with a pivot of (100, 200) a stored (5, 10) lands on (105,
  // 190).
  for (Point& vertex : vertices) vertex = Point{pivot.x + take(0.f), pivot.y - take(0.f)};
  for (Line& triangle : triangles) {
    triangle.points = {vertices.at(take(0u)), vertices.at(take(0u)), vertices.at(take(0u))};
  }
  EXPECT_EQ(offset, bytes.size());
  return triangles;
}

std::vector<Line> ReadRegion(const json& region, const Files& contents) {
  std::vector<Line> triangles;
  for (const json& shape : region["sub_layers"]) {
    const Point pivot(shape["sub_layer_left"].get<double>(), shape["sub_layer_top"].get<double>());
    std::ranges::move(ReadTriangles(contents.at(shape["name"].get<std::string>() + ".mesh"), pivot),
                      std::back_inserter(triangles));
  }
  return triangles;
}

class ShippedPicture : public testing::TestWithParam<std::string> {};

TEST_P(ShippedPicture, LooksLikeItsDrawingAndCanBePlayed) {
  const fs::path drawing = kAssets / "pictures" / (GetParam() + ".svg");
  const BakedPicture picture = BakePicture(drawing, 1);
  EXPECT_LE(CountStrayPixels(drawing, picture), 20) << Report(picture.artwork);
  EXPECT_LE(picture.artwork.CountShapeTriangles(), 8000u);
  EXPECT_LE(picture.artwork.outline.triangle_count(), 11500u);
  EXPECT_LE(picture.artwork.regions.size(), 12 * picture.artwork.CountColours());

  const json description = json::parse(picture.contents.at("description.json"));
  const Bitmap blank = Bitmap::FromPng(picture.blank_png);
  std::vector<Area> areas;
  double summed_pixels = 0;
  for (const json& region : description["layers"]) {
    SCOPED_TRACE(region.dump());
    const Area& area = areas.emplace_back(Area::Filled(ReadRegion(region, picture.contents)));
    summed_pixels += area.SquarePixels();
    const Point label(region["text_left"].get<double>(), region["text_top"].get<double>());
    // The square reaches 2 to each side of the label, so its area is 16. Unless all of it lies in
    // the region, the shared area falls short.
    EXPECT_NEAR((area & Area::Rectangle({label - 2.0, label + 2.0})).SquarePixels(), 16, 0.1);
    EXPECT_EQ(blank.Pixel(label.x, label.y), kWhite);
    EXPECT_GE(region["text_size"], 1);
  }
  // Where regions overlap, the sum counts the shared part twice and the union once: two regions of
  // 100 that share 10 sum to 200 but cover 190.
  EXPECT_NEAR(Area::Union(areas).SquarePixels(), summed_pixels, 1) << "regions overlap";
}

std::vector<std::string> ListDrawings() {
  std::vector<std::string> names;
  for (const fs::path& file : ListFiles(kAssets / "pictures")) {
    if (file.extension() == ".svg") names.push_back(file.stem());
  }
  return names;
}

// The drawing's name becomes the test's name, so it may hold only letters, digits and underscores,
// as googletest demands.
INSTANTIATE_TEST_SUITE_P(All, ShippedPicture, testing::ValuesIn(ListDrawings()),
                         [](const auto& info) { return info.param; });

TEST(Picture, ReadsSvgAsLibrsvgDoes) {
  const std::string body = R"svg(
    <defs><ellipse id="egg" rx="60" ry="35"/></defs>
    <path fill="#f00" d="M20 20h150v80H90V160L20 120zm200 0 120 0-60 110z"/>
    <path fill="rgb(0, 160, 0)" d="M400 100C400 0 500 0 520 80S640 160 600 200c-50 40-90 0-100-20s-90 20-100-80"/>
    <path fill="blue" d="M700 100Q760-20 820 100T940 100v120q-60 60-120 0t-120 0z"/>
    <path fill="#f80" d="M100 300A80 50 30 1 0 200 320zM300 300a10 10 0 01120 40zM500 300a70 70 0 1 1 90 0zM700 300a90 60 0 0 0 150 0z"/>
    <path fill="#f0f" fill-rule="evenodd" d="M50 500h2e2v200H50zM100 550h100v100H100z"/>
    <g style="fill: #804000; stroke: none" transform="translate(400,600) rotate(20) scale(-1 1.5)">
      <rect x="-60" y="-40" width="120" height="80" rx="25"/>
      <circle cx="-170" r="40" fill="#f00" style="fill:#008080" transform="skewX(15)"/>
    </g>
    <use href="#egg" x="800" y="600" fill="#ff0" transform="rotate(-10 800 600)"/>
    <polygon points="100,800 300,820 180,980" fill="#400080" transform="matrix(1 .1 0 1 0 0) skewY(3)"/>
    <circle cx="500" cy="900" r="80" display="none"/>
    <g fill="none" stroke="#2B2340" stroke-width="12" stroke-linecap="round" transform="scale(1 2)">
      <polyline points="600 450 700 500 800 450"/><line x1="600" y1="550" x2="900" y2="550"/>
    </g>
    <circle cx="700" cy="1100" r="40" fill="#0f0"/>)svg";
  const Workbench bench;
  const fs::path drawing = bench.Put("all.svg", OnSky(body));
  const BakedPicture picture = BakePicture(drawing, 1);
  // The sky and ten filled elements. A path with several closed parts counts once, and neither the
  // hidden circle nor the stroked group counts.
  EXPECT_EQ(picture.artwork.regions.size(), 11u);
  EXPECT_LE(CountStrayPixels(drawing, picture), 5);
  // The line at y 550 is scaled to 1100, so its stroke runs straight through the centre of the
  // green circle, which is drawn later and has to cover it.
  EXPECT_EQ(Bitmap::FromPng(picture.blank_png).Pixel(700, 1100), kWhite)
      << "a shape hides the stroke below it";
}

TEST(Picture, MakesOneRegionOfAMarkedGroupAndNoneOfInkOrHiddenShapes) {
  const Artwork artwork = MakeArtwork(OnSky(R"(
    <defs><g id="ball" data-region="ball"><circle r="60" fill="#f00"/><circle r="30" fill="#00f"/></g></defs>
    <circle cx="200" cy="200" r="20" fill="#0f0"/>
    <use href="#ball" x="200" y="200"/><use href="#ball" x="500" y="200"/>
    <circle cx="500" cy="600" r="50" fill="#2B2340"/>)"));
  // The sky and two balls. The green circle of radius 20 lies wholly below a ball of radius 60,
  // and the last circle is ink.
  ASSERT_EQ(artwork.regions.size(), 3u);
  EXPECT_THAT(artwork.regions[1].Colours(), ElementsAre(0xFF0000u, 0x0000FFu));
  EXPECT_NE(artwork.regions[1].name, artwork.regions[2].name);
  // The sky is one, and the ball's red and blue together are the other; its second copy adds
  // nothing.
  EXPECT_EQ(artwork.CountColours(), 2u);
}

TEST(Picture, GivesASliverToItsNeighbourOrTheOutline) {
  const Artwork artwork = MakeArtwork(OnSky(R"(
    <circle cx="100" cy="100" r="9" fill="#f00"/>
    <circle cx="200" cy="100" r="11" fill="#f00"/>
    <rect x="100" y="300" width="300" height="6" fill="#f00"/>)"));
  // The sky and the circle of radius 11 remain; the circle of radius 9 and the bar 6 high are too
  // thin for a region.
  EXPECT_EQ(artwork.regions.size(), 2u);
  EXPECT_EQ(artwork.slivers.size(), 2u);
  const Bitmap painted = DrawPreview(artwork, Paint::kPainted, 1);
  // The small circle spans 91 to 109. The wider range shows that no outline is left around it
  // either.
  for (int x = 85; x < 115; ++x) EXPECT_EQ(painted.Pixel(x, 100), 0xFFBDE7FF) << x;
  EXPECT_EQ(painted.Pixel(200, 100), 0xFFFF0000);
  EXPECT_EQ(painted.Pixel(200, 303), kOpaque | kInk);
}

TEST(Picture, PutsALabelInTheRoomiestSpotAndSizesItToFit) {
  const Artwork artwork = MakeArtwork(OnSky(R"(
    <path d="M100 100h600v24H100zM700 62h100v100H700z" fill="#f00"/>
    <circle cx="200" cy="500" r="11" fill="#00f"/>)"));
  ASSERT_EQ(artwork.regions.size(), 3u);
  // The shape is a bar 24 high joined to a square of 100. Its centre of gravity, near x 543, would
  // put the label in the bar; the middle of the square is (750, 112).
  EXPECT_NEAR(artwork.regions[1].room.centre.x, 750, 3);
  EXPECT_NEAR(artwork.regions[1].room.centre.y, 112, 1);
  EXPECT_EQ(artwork.regions[1].TextSize(), 2);
  EXPECT_EQ(artwork.regions[2].TextSize(), 1);
}

/// Runs `bake picture` on drawing.svg into out/, with what it prints going to log.
bool RunProgram(const Workbench& bench) {
  const std::string command = fmt::format("cd '{}' && '{}' picture drawing.svg --out out >log 2>&1",
                                          (bench / ".").string(), TINTARO_BAKE_PROGRAM);
  return std::system(command.c_str()) == 0;
}

TEST(PictureCommand, ReplacesAnEarlierBakeAndReportsItsCounts) {
  const Workbench bench;
  // With a hole through which the sheet shows.
  bench.Put("drawing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200">)"
                           R"(<path d="M0 0 H1000 V1200 H0 Z M700 700 h100 v100 h-100 Z" fill="#BDE7FF")"
                           R"( fill-rule="evenodd"/><circle cx="500" cy="500" r="90" fill="#f00"/></svg>)");
  ASSERT_TRUE(RunProgram(bench));
  EXPECT_THAT(ReadFile(bench / "log"), HasSubstr("2 regions, 2 colours"));
  EXPECT_THAT(ListFiles(bench / "out"), testing::Contains("Paper.mesh"));

  // This drawing has no hole, so the bare sheet needs no mesh and the earlier `Paper.mesh` must be
  // gone. The exact list below would show a leftover.
  bench.Put("drawing.svg", OnSky(""));
  ASSERT_TRUE(RunProgram(bench));
  EXPECT_THAT(ListFiles(bench / "out"),
              ElementsAre("Contour.mesh", "blank.png", "description.json", "painted.png", "shape1.mesh"));
  const Bitmap blank = Bitmap::FromPng(ReadFile(bench / "out/blank.png"));
  EXPECT_EQ(std::pair(blank.width(), blank.height()), std::pair(400, 480));
}

TEST(PictureCommand, NamesWhatItCannotUseAndWritesNothing) {
  // `OnSky` puts an unnamed sky first, which takes the name "part1"; hence a marked "part1"
  // clashes at once, and "part2" clashes when a second unnamed shape follows.
  const std::pair<std::string, std::string> cases[] = {
      {OnSky(R"x(<circle id="sun" r="50" fill="url(#glow)"/>)x"),
       R"(line 2: <circle id="sun">: fill: a gradient)"},
      {OnSky(R"x(<g style="filter:url(#blur)"/>)x"), "<g>: filter"},
      {OnSky(R"(<rect opacity="0.5"/>)"), "<rect>: opacity"},
      {OnSky("<text>Hi</text>"), "<text>"},
      {OnSky("<g>"), "broken XML"},
      {OnSky(R"(<path d="M0 0L5"/>)"), "<path>: expected a number"},
      {OnSky(R"(<circle r="1e300"/>)"), "<circle>"},
      {OnSky(R"(<g data-region="eye"/><g data-region="eye"/>)"), R"(<g>: two regions are named "eye")"},
      {OnSky(R"(<g data-region="part1"/>)"), R"(<g>: two regions are named "part1", since unnamed)"},
      {OnSky(R"(<g data-region="part2"/><circle r="50" fill="#f00"/>)"),
       R"(<circle>: two regions are named "part2", since unnamed)"},
      {OnSky(R"(<g id="a" data-region="a"/><use href="#a"/><g data-region="a#1"/>)"),
       R"(<g>: two regions are named "a#1", since the copies)"},
      {OnSky(R"(<g id="a"><use href="#a"/></g>)"), "uses itself"},
      {OnSky(R"(<use href="other.svg#a"/>)"), "<use>"},
      {R"(<svg viewBox="0 0 1000 1200"/>)", "<svg>: no shapes"},
  };
  for (const auto& [svg, complaint] : cases) {
    SCOPED_TRACE(svg);
    const Workbench bench;
    bench.Put("drawing.svg", svg);
    EXPECT_FALSE(RunProgram(bench));
    EXPECT_THAT(ReadFile(bench / "log"), AllOf(HasSubstr("drawing.svg: "), HasSubstr(complaint)));
    EXPECT_FALSE(fs::exists(bench / "out"));
  }
}

TEST(PictureCommand, WritesNothingWhenOneFileCannotBeWritten) {
  const Workbench bench;
  bench.Put("drawing.svg", OnSky(""));
  // A folder in the place of `painted.png` makes that one write fail while the other names are
  // free. None of the others may be left behind.
  fs::create_directories(bench / "out/painted.png");
  EXPECT_FALSE(RunProgram(bench));
  EXPECT_THAT(ListFiles(bench / "out"), testing::IsEmpty());
}

}  // namespace
}  // namespace bake
