/*
 * Bakes all assets by describing them as recipes and passing these to an oven. A recipe holds a
 * name, its source files and a function that makes the product when called. The oven's receipts
 * then supply what depends on the results: region and colour counts for the gallery catalogue, and
 * hashes for the manifest. Both are therefore made after Run, and a recipe's name is also the key
 * under which its receipt is found.
 */
#include "bake/data/assets.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "bake/art/atlas.h"
#include "bake/data/bundle.h"
#include "bake/data/catalogue.h"
#include "bake/data/oven.h"
#include "bake/error.h"
#include "bake/picture/picture_step.h"
#include "bake/picture/picture_template.h"
#include "bake/sound/synthesiser.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// The slash at the end matters: BundlePath joins names straight onto it, and MakeManifest cuts off
// exactly this length.
constexpr std::string_view kBundleFolder = "streaming/AndroidBundles/";
/// The manifest is itself a bundle, named after its folder.
constexpr std::string_view kManifestBundle = "AndroidBundles";
constexpr const char* kManifestEntry = "AssetBundleManifest.json";
/// Beside the art: the sprites that the first frame shows.
constexpr const char* kFirstScreenArt = "first_screen.txt";

// A picture's bundle is named after the scene in which it is painted, followed by its id.
constexpr std::string_view kTutorialBundle = "tutorial0";
std::string PictureBundle(int id) { return fmt::format("dorla{}", id); }

std::string BundlePath(std::string_view bundle) { return fmt::format("{}{}", kBundleFolder, bundle); }

// ListFiles gives paths relative to the folder, so they are joined to it again. The extension
// includes its dot.
std::vector<fs::path> SourcesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> sources;
  for (const fs::path& file : ListFiles(folder)) {
    if (file.extension() == extension) sources.push_back(folder / file);
  }
  return sources;
}

/// The sprites named in the file, one a line; a line that begins with # is a comment. None if there is no
/// such file.
std::set<std::string> ReadNames(const fs::path& file) {
  std::set<std::string> names;
  if (!fs::exists(file)) return names;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) names.insert(line);
  }
  return names;
}

Recipe AtlasRecipe(const fs::path& folder) {
  std::vector<fs::path> sources = SourcesIn(folder, ".svg");
  const fs::path first_screen = folder / kFirstScreenArt;
  // The sources are copied into the function here, before the list of names is added to them
  // below; otherwise it would be rendered as a drawing.
  const auto make = [=] {
    std::vector<Sprite> sprites;
    for (const fs::path& source : sources) {
      // The name is the path below the folder without its extension, so icons/star.svg becomes
      // "icons/star". Names in first_screen.txt have to be written the same way.
      const std::string name = source.lexically_relative(folder).replace_extension();
      const std::string svg = ReadFile(source);
      sprites.push_back(At(source.string(), [&] { return RenderSprite(name, svg); }));
    }
    return Product{
        At(first_screen.string(), [&] { return MakeAtlas(std::move(sprites), ReadNames(first_screen)); })};
  };
  // A source only if it exists; without it ReadNames gives an empty set and no sprite is set
  // apart.
  if (fs::exists(first_screen)) sources.push_back(first_screen);
  return {"atlas", sources, make};
}

Recipe ResourceRecipe(const fs::path& assets, const fs::path& path) {
  // Copied unchanged. The path is relative to the assets and serves as name, source and place in
  // the output.
  const auto make = [=] { return Product{{{path.string(), ReadFile(assets / path)}}}; };
  return {path.string(), {assets / path}, make};
}

Recipe PictureRecipe(const fs::path& drawing, const std::string& bundle, const std::string& blank) {
  const auto make = [=] {
    const BakedPicture picture = BakePicture(drawing);
    // Two files come of one drawing: the bundle and a blank image outside it. The two facts are
    // what MakeGalleryCatalogue later reads by these keys.
    return Product{
        {{BundlePath(bundle), Pack(MakePictureBundle(bundle, picture.contents))},
         {fmt::format("resources/Tintaro/Blanks/{}.png", blank), picture.blank_png}},
        {{"regions", picture.artwork.regions.size()}, {"colours", picture.artwork.CountColours()}}};
  };
  return {bundle, {drawing}, make};
}

Recipe SoundRecipe(const fs::path& folder) {
  // A folder named "en" becomes the bundle "en.locale".
  const std::string bundle = folder.filename().string() + ".locale";
  const std::vector<fs::path> sources = SourcesIn(folder, ".score");
  const auto make = [=] {
    Product product;
    Files clips;
    for (const fs::path& source : sources) {
      const std::string text = ReadFile(source);
      for (const Score& score : At(source.string(), [&] { return ReadScores(text); })) {
        const auto [clip, is_new] = clips.emplace(score.name + ".wav", EncodeWav(Synthesise(score)));
        // Clip names must be unique in the whole bundle, not just in one score file, as the files
        // of a folder share one set of clips.
        if (!is_new) throw Error("{}: two clips are named \"{}\"", source.string(), score.name);
        // A score that names a resource is written a second time, as a file outside the bundle.
        if (!score.resource.empty()) product.files["resources/" + score.resource + ".wav"] = clip->second;
      }
    }
    product.files[BundlePath(bundle)] = Pack(clips);
    return product;
  };
  return {bundle, sources, make};
}

/// The slowest come first, so that no core is left with one of them at the end.
std::vector<Recipe> ListRecipes(const fs::path& assets, const std::vector<CatalogueEntry>& catalogue) {
  std::vector<Recipe> recipes{AtlasRecipe(assets / "art")};
  // A set, so a folder with several score files still gives one recipe.
  std::set<fs::path> sound_folders;
  for (const fs::path& score : SourcesIn(assets / "sounds", ".score"))
    sound_folders.insert(score.parent_path());
  for (const fs::path& folder : sound_folders) recipes.push_back(SoundRecipe(folder));

  const fs::path pictures = assets / "pictures";
  for (const CatalogueEntry& entry : catalogue) {
    recipes.push_back(
        PictureRecipe(pictures / entry.drawing, PictureBundle(entry.id), std::to_string(entry.id)));
  }
  // The tutorial is not in the catalogue, so it is left out of the gallery, but its bundle is
  // listed in the manifest like the others.
  recipes.push_back(PictureRecipe(pictures / "tutorial.svg", std::string(kTutorialBundle), "tutorial"));

  for (const fs::path& file : ListFiles(assets / "resources")) {
    recipes.push_back(ResourceRecipe(assets, "resources" / file));
  }
  return recipes;
}

Files MakeGalleryCatalogue(const std::vector<CatalogueEntry>& catalogue, const Oven& oven) {
  Json pictures = Json::array();
  for (const CatalogueEntry& entry : catalogue) {
    // The key must be the name that ListRecipes gave the picture's recipe; at() throws if there is
    // no such receipt.
    const Facts& facts = oven.receipts().at(PictureBundle(entry.id)).facts;
    pictures.push_back({{"id", entry.id},
                        {"category", entry.category},
                        {"regions", facts.at("regions")},
                        {"colours", facts.at("colours")}});
  }
  return {{"resources/Tintaro/Catalogue.json", Json{{"pictures", pictures}}.dump(1) + '\n'}};
}

Files MakeManifest(const Oven& oven) {
  Json hashes = Json::object();
  for (const auto& [name, receipt] : oven.receipts()) {
    for (const auto& [path, hash] : receipt.hashes) {
      // Blanks, loose sounds and other files outside the bundle folder are passed over. The
      // manifest lists names without the folder: streaming/AndroidBundles/dorla7 becomes "dorla7".
      if (path.starts_with(kBundleFolder)) hashes[path.substr(kBundleFolder.size())] = hash;
    }
  }
  return {{BundlePath(kManifestBundle), Pack({{kManifestEntry, Json{{"bundles", hashes}}.dump(1) + '\n'}})}};
}

}  // namespace

std::vector<std::string> BakeAssets(const fs::path& assets, const fs::path& out) {
  const fs::path catalogue_file = assets / "pictures/catalogue.txt";
  const std::string text = ReadFile(catalogue_file);
  const std::vector<CatalogueEntry> catalogue =
      At(catalogue_file.string(), [&] { return ReadCatalogue(text); });

  Oven oven(out);
  // This has to come first, since the next two steps look up receipts. The manifest is made before
  // it is added itself, so it reads the receipts of what came before it.
  oven.Run(ListRecipes(assets, catalogue));
  oven.Add("catalogue", MakeGalleryCatalogue(catalogue, oven));
  oven.Add("manifest", MakeManifest(oven));
  oven.Finish();
  return oven.baked();
}

}  // namespace bake
