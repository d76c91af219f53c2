/*
 * Turns paragraphs into placed glyphs, and glyphs into coverage images, with the fonts installed
 * on the machine. `Shape` answers from its memory or goes through `ShapeAfresh`, which picks an
 * open face for each character and lets Raqm lay the text out. The glyph ids that come out carry a
 * face's number, by which `Rasterise` finds the same face again. Those numbers are places in a
 * list that only grows, so an id stays good as long as the `SystemFonts` that gave it.
 */
#include "host/graphics/system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <raqm.h>

#include <optional>
#include <span>
#include <tuple>

#include "platform/core/text.h"

namespace host {

using namespace platform;

namespace {

constexpr const char* kFamily = "Comfortaa";
constexpr std::string_view kFallbackFamily = "Noto Sans";

constexpr float kUnitsPerEm = FontPort::kImagePixelsPerEm * 64;  // FreeType counts 64ths of a pixel
constexpr float kEmboldening = 0.03f;                            // ems
// Shaping and drawing share these flags, so advances are measured on the same unhinted outlines
// that are drawn. Embedded bitmaps are refused because emboldening needs an outline.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr std::size_t kMaxRememberedParagraphs = 512;

// Makes a deleter without state out of a C release function, so a `Handle` is no larger than a
// pointer. A null handle releases nothing.
template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};
template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;
using Pattern = Handle<FcPattern, FcPatternDestroy>;

/// An installed font.
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  int width = FC_WIDTH_NORMAL;

  // A property that the font lacks leaves its field at the default above, as Fontconfig writes the
  // number only when it finds one.
  explicit FontFile(const FcPattern& font) : path(TextOf(font, FC_FILE)), family(TextOf(font, FC_FAMILY)) {
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    FcPatternGetInteger(&font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(&font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(&font, FC_WIDTH, 0, &width);
  }

  /// Less for one that suits the game's font better. It decides every tie, so all machines choose alike.
  auto Unlikeness() const {
    // Tuples compare from the left and false comes before true, so a later entry counts only when
    // all before it are equal. An upright font of another family therefore beats a slanted Noto
    // Sans, and among upright Noto Sans fonts the weight nearest bold wins. Path and index come
    // last to part fonts that are otherwise equal.
    return std::tuple(family != kFamily, slant, !family.starts_with(kFallbackFamily),
                      Contains(family, "Serif"), std::abs(weight - FC_WEIGHT_BOLD),
                      std::abs(width - FC_WIDTH_NORMAL), family.size(), path, index);
  }

  static std::string TextOf(const FcPattern& font, const char* property) {
    FcChar8* text = nullptr;
    FcPatternGetString(&font, property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
};

/// Spaces, marks and joiners must not split a run of another script.
bool FollowsItsNeighbour(char32_t code) {
  // The ranges are the combining accents and the zero-width and direction marks. An "e" followed
  // by U+0301 thus stays in one face, where the accent can be placed on its letter.
  return code == ' ' || (code >= 0x300 && code <= 0x36F) || (code >= 0x200B && code <= 0x200F);
}

}  // namespace

/// The fonts that are open. The first is the game's own.
class SystemFonts::Faces {
 public:
  Faces() : config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (config_ && FT_Init_FreeType(&library) == 0) library_.reset(library);
    // The face opened here becomes number 0, which `For` relies on as the game's own.
    if (!library_ || !OpenBestFor('A')) throw std::runtime_error("No font is installed");
  }

  FT_Face at(std::uint32_t number) const { return faces_.at(number).get(); }

  // Expects a face that was opened here. For another it gives the length of the list, which `at`
  // rejects by throwing.
  std::uint32_t NumberOf(FT_Face face) const {
    return std::ranges::find(faces_, face, &Face::get) - faces_.begin();
  }

  /// The first of the installed fonts whose file has this name, opened.
  std::optional<std::uint32_t> OpenFile(std::string_view file) {
    // An empty pattern matches every installed font.
    const Pattern all(FcPatternCreate());
    const Handle<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config_.get(), all.get(), properties.get()));
    std::optional<FontFile> first;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      const FontFile font(*fonts->fonts[i]);
      // The name must be the whole last part of the path: "Bold.ttf" does not match
      // "/fonts/Sans-Bold.ttf", because "-" and not "/" stands before it. The size check keeps the
      // index from running below 0.
      const bool named = font.path.ends_with(file) && font.path.size() > file.size() &&
                         font.path[font.path.size() - file.size() - 1] == '/';
      // The lowest path and index win, whatever order Fontconfig lists the fonts in.
      if (named && (!first || std::tie(font.path, font.index) < std::tie(first->path, first->index)))
        first = font;
    }
    if (!first) return std::nullopt;
    const auto face = Open(*first);
    return face ? std::optional(NumberOf(*face)) : std::nullopt;
  }

  /// Where `preferred` lacks the character, the game's font or another stands in.
  FT_Face For(char32_t code, FT_Face neighbour, FT_Face preferred) {
    // This comes before `preferred` is asked, so a space between two words in a fallback font does
    // not break their run.
    if (neighbour && FollowsItsNeighbour(code)) return neighbour;
    if (FT_Get_Char_Index(preferred, code)) return preferred;
    if (FT_Get_Char_Index(at(0), code)) return at(0);
    if (neighbour && FT_Get_Char_Index(neighbour, code)) return neighbour;
    // The entry is filled even when no font has the character, then with the game's font, so the
    // installed fonts are searched once for each character.
    FT_Face& fallback = fallbacks_[code];
    if (!fallback) fallback = OpenBestFor(code).value_or(at(0));
    return fallback;
  }

 private:
  using Face = Handle<FT_FaceRec, FT_Done_Face>;

  std::optional<FontFile> FindBestFor(char32_t code) const {
    const Handle<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), code);
    const Pattern wanted(FcPatternCreate());
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    // Only fonts with outlines can be scaled and emboldened.
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    const Handle<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> fonts(
        FcFontList(config_.get(), wanted.get(), properties.get()));

    std::optional<FontFile> best;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      const FontFile file(*fonts->fonts[i]);
      if (!best || file.Unlikeness() < best->Unlikeness()) best = file;
    }
    return best;
  }

  std::optional<FT_Face> OpenBestFor(char32_t code) {
    const auto file = FindBestFor(code);
    return file ? Open(*file) : std::nullopt;
  }

  // A file and index open once, whoever asks, so a font never gets two numbers. `faces_` owns the
  // face, and the maps only borrow it.
  std::optional<FT_Face> Open(const FontFile& file) {
    FT_Face& face = by_file_[{file.path, file.index}];
    if (face) return face;
    if (FT_New_Face(library_.get(), file.path.c_str(), file.index, &face) != 0) return std::nullopt;
    faces_.emplace_back(face);
    // Shaping and drawing both depend on this size: `kUnitsPerEm` turns positions into ems on the
    // strength of it.
    FT_Set_Pixel_Sizes(face, 0, kImagePixelsPerEm);
    return face;
  }

  // Members are destroyed from the last to the first, so the faces are released before the library
  // they belong to.
  Handle<FcConfig, FcConfigDestroy> config_;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::vector<Face> faces_;
  std::map<std::pair<std::string, int>, FT_Face> by_file_;
  std::map<char32_t, FT_Face> fallbacks_;
};

// Both are defined here because `Faces` is incomplete in the header.
SystemFonts::SystemFonts() = default;
SystemFonts::~SystemFonts() = default;

std::optional<FontId> SystemFonts::FindFont(std::string_view file) { return faces().OpenFile(file); }

std::vector<ShapedGlyph> SystemFonts::Shape(std::u32string_view paragraph, FontId font) {
  std::pair key(font, std::u32string(paragraph));
  if (const auto known = shaped_.find(key); known != shaped_.end()) return known->second;
  // At the limit everything is forgotten at once: the 513th different paragraph is stored in an
  // empty map. Callers hold copies, so nothing of theirs is lost.
  if (shaped_.size() >= kMaxRememberedParagraphs) shaped_.clear();
  return shaped_.emplace(std::move(key), ShapeAfresh(paragraph, font)).first->second;
}

std::vector<ShapedGlyph> SystemFonts::ShapeAfresh(std::u32string_view paragraph, FontId font) {
  const std::vector<std::uint32_t> codes(paragraph.begin(), paragraph.end());
  const Handle<raqm_t, raqm_destroy> shaper(raqm_create());
  if (!raqm_set_text(shaper.get(), codes.data(), codes.size())) return {};
  const FT_Face preferred = faces().at(font);
  FT_Face face = nullptr;
  // `face` carries over from one character to the next as its neighbour. The first character has
  // none, so even a space there starts from `preferred`.
  for (std::size_t i = 0; i < codes.size(); ++i) {
    face = faces().For(codes[i], face, preferred);
    raqm_set_freetype_face_range(shaper.get(), face, i, 1);
  }
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  if (!raqm_layout(shaper.get())) return {};

  std::size_t count = 0;
  const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  for (const raqm_glyph_t& glyph : std::span(first, count)) {
    // The shaper owns the glyphs and goes at the end of this method, so they are copied. The
    // cluster is an index into `codes`, and so into the paragraph.
    glyphs.push_back({.id = {faces().NumberOf(glyph.ftface), glyph.index},
                      .character = glyph.cluster,
                      .advance = glyph.x_advance / kUnitsPerEm,
                      .offset = Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm});
  }
  return glyphs;
}

GlyphImage SystemFonts::Rasterise(GlyphId glyph) {
  const FT_Face face = faces().at(glyph.face);
  if (FT_Load_Glyph(face, glyph.index, kLoadFlags) != 0) return {};
  // Thickens fonts that are not bold to sit beside the bold one. It has to happen between loading
  // and rendering, while the glyph is still an outline.
  if (!(face->style_flags & FT_STYLE_FLAG_BOLD))
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(kEmboldening * kUnitsPerEm));
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphImage image{.size = Size(bitmap.width, bitmap.rows)};
  // FreeType gives the top edge above the baseline, and the origin is the bottom one: a top of 10
  // and a height of 12 give -2, two pixels below the baseline.
  image.origin = {face->glyph->bitmap_left, face->glyph->bitmap_top - image.size.y};
  // FreeType's first row is the top one, while the coverage starts with the bottom row. A row may
  // be padded up to its pitch, so only `width` bytes of each are taken. A glyph without rows
  // leaves the coverage empty.
  for (int y = image.size.y - 1; y >= 0; --y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + bitmap.width);
  }
  return image;
}

// If no font can be opened the constructor throws and `faces_` stays empty, so the next call tries
// again.
SystemFonts::Faces& SystemFonts::faces() {
  if (!faces_) faces_ = std::make_unique<Faces>();
  return *faces_;
}

}  // namespace host
