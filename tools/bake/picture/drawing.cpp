/*
 * Walks the XML tree of an SVG document and turns the fills and strokes it meets into marks, with
 * areas in sheet pixels and clipped to the view box. A Context goes down the tree by value and
 * gathers transform, style and region, while the reader itself holds what spans the whole walk:
 * the marks, the claimed names and the counters. Parse must come first, then FitToSheet, since the
 * walk starts from its transform and AddMarks clips to the view_ it sets. Visiting in document
 * order is what puts the lowest mark first.
 */
#include "bake/picture/drawing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

#include "bake/error.h"
#include "bake/picture/svg_shapes.h"
#include "bake/picture/svg_style.h"
#include "bake/picture/svg_syntax.h"

namespace bake {
namespace {

// These end a `use` that refers to itself, or that multiplies without bound.
constexpr int kDeepestNesting = 64;
constexpr int kMostElements = 20000;

// How the bake names the regions that the artist did not name.
constexpr std::string_view kPlainNumbering = "unnamed regions are numbered part1, part2 and so on";
constexpr std::string_view kCopyNumbering =
    "the copies that `use` makes of a region are numbered name#1, name#2 and so on";

/// Elements that draw nothing where they stand. A gradient or filter is refused where it is used.
constexpr std::string_view kSilentElements[] = {"defs",           "title",  "desc",     "metadata",
                                                "symbol",         "filter", "clipPath", "mask",
                                                "linearGradient", "marker", "pattern",  "radialGradient"};

/// What an element inherits from those around it.
struct Context {
  // Leads from the element's own units to sheet pixels.
  svg::Transform transform{1};
  svg::Style style;
  std::string region;
  /// The number of the innermost `use`, which tells copies of a marked group apart. 0 outside any.
  int copy = 0;
  int depth = 0;
};

// True as well for comments and text, which are not elements, and for names with a prefix, such as
// the private data of an editor.
bool IsSilent(pugi::xml_node node) {
  const std::string_view kind = node.name();
  const bool is_editor_data = kind.find(':') != std::string_view::npos;
  return node.type() != pugi::node_element || is_editor_data || std::ranges::count(kSilentElements, kind) > 0;
}

std::vector<Line> Transformed(std::vector<Line> lines, const svg::Transform& transform) {
  for (Line& line : lines) {
    for (Point& point : line.points) point = svg::Apply(transform, point);
  }
  return lines;
}

// Without a viewBox the drawing starts at the origin, and a missing width or height counts as that
// of the sheet.
Box ViewBoxOf(pugi::xml_node root) {
  Box box;
  if (const pugi::xml_attribute view_box = root.attribute("viewBox")) {
    const std::vector<double> numbers = svg::ReadNumbers(view_box.value());
    if (numbers.size() != 4) throw Error("viewBox needs four numbers");
    box = {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
  } else {
    box.max = {svg::LengthOf(root, "width", kSheetSize.x), svg::LengthOf(root, "height", kSheetSize.y)};
  }
  if (box.max.x <= box.min.x || box.max.y <= box.min.y) throw Error("the drawing has no size");
  return box;
}

class DrawingReader {
 public:
  explicit DrawingReader(const std::string& svg) : text_(svg) {}

  std::vector<Mark> Read() {
    const pugi::xml_node root = Parse();
    const Context context = At(Describe(root), [&] { return FitToSheet(root); });
    Visit(root, context);
    // This also holds for a drawing that left no marks at all, since all_of is true of an empty
    // list.
    if (std::ranges::all_of(marks_, &Mark::is_ink)) throw Error("{}: no shapes to paint", Describe(root));
    return std::move(marks_);
  }

 private:
  pugi::xml_node Parse() {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw Error("line {}: broken XML: {}", LineAt(parsed.offset), parsed.description());
    const pugi::xml_node root = document_.document_element();
    if (std::string_view(root.name()) != "svg") throw Error("{}: expected <svg>", Describe(root));
    const auto is_sheet = [](pugi::xml_node node) { return std::string_view(node.name()) == "style"; };
    if (const pugi::xml_node sheet = root.find_node(is_sheet)) {
      throw Error("{}: a style sheet cannot be used", Describe(sheet));
    }
    return root;
  }

  Context FitToSheet(pugi::xml_node root) {
    const Box view = ViewBoxOf(root);
    const Point ratios = kSheetSize / (view.max - view.min);
    // Read from right to left: centre on the origin, scale, move to the middle of the sheet. The
    // smaller ratio keeps the proportions. A view of 500 by 500 has the ratios 2 and 2.4, is
    // scaled by 2, and leaves 100 pixels free above and below.
    const svg::Transform fit = svg::Translation(kSheetSize / 2.0) *
                               svg::Scaling(Point(std::min(ratios.x, ratios.y))) *
                               svg::Translation(-view.centre());
    view_ = Area::Rectangle({svg::Apply(fit, view.min), svg::Apply(fit, view.max)});
    return {.transform = fit};
  }

  // The context is a copy, so what an element adds to it reaches its descendants but not its
  // siblings. The recursive calls stand outside At, so an error in a child does not pass through
  // the At of its parents.
  void Visit(pugi::xml_node element, Context context) {
    if (IsSilent(element)) return;
    const std::string source = Describe(element);
    At(source, [&] { Enter(element, context); });
    // This ends the whole subtree, whereas `visible` is asked only of a shape: a child may be
    // visible again inside a hidden group. Enter has run by now, so even an element that is not
    // displayed counts towards the limit and claims its region name.
    if (!context.style.displayed) return;

    const std::string_view kind = element.name();
    if (kind == "g" || element == document_.document_element()) {
      for (const pugi::xml_node child : element.children()) Visit(child, context);
    } else if (kind == "use") {
      const pugi::xml_node original = At(source, [&] { return EnterCopy(element, context); });
      Visit(original, context);
    } else if (context.style.visible) {
      At(source, [&] { AddMarks(element, context, source); });
    }
  }

  void Enter(pugi::xml_node element, Context& context) {
    if (++context.depth > kDeepestNesting) throw Error("is nested too deeply, or uses itself");
    // Elements reached through `use` count again for each copy.
    if (++elements_ > kMostElements) throw Error("the drawing has more than {} elements", kMostElements);
    context.style.Adopt(element);
    // The element's own transform goes on the right, so it acts on the points before those of its
    // parents.
    context.transform *=
        At("transform", [&] { return svg::ReadTransform(element.attribute("transform").value()); });

    const std::string name = element.attribute("data-region").value();
    // The outermost name wins; names further in are ignored. A name on a `use` is claimed before
    // EnterCopy sets the number, so it gets no number of its own and hides the names inside the
    // original.
    if (name.empty() || !context.region.empty()) return;
    context.region =
        context.copy > 0 ? Claim(fmt::format("{}#{}", name, context.copy), kCopyNumbering) : Claim(name);
  }

  pugi::xml_node EnterCopy(pugi::xml_node use, Context& context) {
    // The count runs through the whole drawing, not per original: a first `use` of "eye" and a
    // second of "hat" give eye#1 and hat#2.
    context.copy = ++copies_;
    context.transform *= svg::Translation({svg::LengthOf(use, "x"), svg::LengthOf(use, "y")});

    const std::string_view link = use.attribute(use.attribute("href") ? "href" : "xlink:href").value();
    // A bare "#" is turned away by the size check, or it would match the first element without an
    // id, whose value reads as empty.
    const pugi::xml_node original = document_.find_node([&](pugi::xml_node node) {
      return link.size() > 1 && link.starts_with('#') && link.substr(1) == node.attribute("id").value();
    });
    if (!original || IsSilent(original)) throw Error("\"{}\" is not a shape or group of this drawing", link);
    return original;
  }

  void AddMarks(pugi::xml_node element, const Context& context, const std::string& source) {
    const svg::Style& style = context.style;
    const double stretch = svg::LargestStretch(context.transform);
    // A transform that flattens everything to a point draws nothing, and the divisions by
    // `stretch` below need it to be other than zero.
    if (stretch == 0) return;
    // The tolerance is in the element's units: at a stretch of 4 it is a quarter of kFlatness,
    // which the transform brings back to kFlatness on the sheet.
    const std::vector<Line> lines = svg::Flatten(element, kFlatness / stretch);

    if (style.fill) {
      const Area area = Area::Filled(Transformed(lines, context.transform), style.fill_rule) & view_;
      // RegionFor may use up a part number, so it is asked only once something of the shape lies
      // within the view.
      if (!area.empty()) marks_.push_back({area, *style.fill, RegionFor(context), source});
    }
    // Pushed after the fill, so that the stroke lies on top of it.
    if (style.stroked && style.stroke.width > 0) {
      marks_.push_back({StrokeArea(lines, context, stretch) & view_, kInk, "", source});
    }
  }

  /// A stroke is squashed along with its element, so it is widened first and transformed afterwards.
  static Area StrokeArea(const std::vector<Line>& lines, const Context& context, double stretch) {
    StrokeStyle style = context.style.stroke;
    style.width *= stretch;
    const Area enlarged = Area::Stroked(Transformed(lines, svg::Scaling(Point(stretch))), style);
    return Area::Filled(Transformed(enlarged.Rings(), context.transform * svg::Scaling(Point(1 / stretch))));
  }

  std::string RegionFor(const Context& context) {
    // The empty name is what makes the mark ink, even inside a named group. Other shapes without a
    // region each get a new part number.
    if (context.style.fill == kInk) return "";
    return context.region.empty() ? Claim(fmt::format("part{}", ++plain_regions_), kPlainNumbering)
                                  : context.region;
  }

  /// `numbering` tells how the bake made the name up, and is empty for a name that the artist gave.
  std::string Claim(const std::string& name, std::string_view numbering = {}) {
    if (name == kOutlineName) throw Error("\"{}\" is the name of the outline", name);
    // When the name is taken, emplace keeps the earlier entry, whose numbering then explains a
    // clash such as the artist's own "part1" with a numbered one.
    const auto [earlier, is_new] = region_names_.emplace(name, numbering);
    if (is_new) return name;
    // The artist named one region so, and the bake another.
    if (numbering.empty()) numbering = earlier->second;
    if (numbering.empty()) throw Error("two regions are named \"{}\"", name);
    throw Error("two regions are named \"{}\", since {}; name the region otherwise", name, numbering);
  }

  std::string Describe(pugi::xml_node element) const {
    const pugi::xml_attribute id = element.attribute("id");
    return fmt::format("line {}: <{}{}>", LineAt(element.offset_debug()), element.name(),
                       id ? fmt::format(" id=\"{}\"", id.value()) : "");
  }

  ptrdiff_t LineAt(ptrdiff_t offset) const {
    return 1 + std::ranges::count(text_.substr(0, static_cast<size_t>(offset)), '\n');
  }

  // Only a view: the string given to the constructor must outlive the reader. LineAt counts its
  // line breaks up to the parser's offsets.
  std::string_view text_;
  pugi::xml_document document_;
  Area view_;
  std::vector<Mark> marks_;
  std::map<std::string, std::string_view> region_names_;
  int plain_regions_ = 0;
  int copies_ = 0;
  int elements_ = 0;
};

}  // namespace

std::vector<Mark> ReadDrawing(const std::string& svg) { return DrawingReader(svg).Read(); }

}  // namespace bake
