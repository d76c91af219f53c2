/*
 * Applies an element's painting properties to a Style. Adopt passes each attribute, and then each
 * declaration of the "style" text, to SetProperty, so a declaration overwrites an attribute of the
 * same name. SetProperty refuses unsupported effects before it sets the field that the name
 * matches. Names that match nothing, such as "id", pass without effect.
 */
#include "bake/picture/svg_style.h"

#include <algorithm>

#include "bake/error.h"
#include "bake/picture/svg_syntax.h"

namespace bake::svg {
namespace {

constexpr std::string_view kEffects[] = {"filter",       "clip-path",  "mask",       "stroke-dasharray",
                                         "marker-start", "marker-mid", "marker-end", "marker"};

std::optional<uint32_t> ReadPaint(std::string_view value) {
  return value == "none" ? std::nullopt : std::optional(ReadColour(value));
}

ClipperLib::EndType ReadCap(std::string_view value) {
  if (value == "round") return ClipperLib::etOpenRound;
  return value == "square" ? ClipperLib::etOpenSquare : ClipperLib::etOpenButt;
}

ClipperLib::JoinType ReadJoin(std::string_view value) {
  if (value == "round") return ClipperLib::jtRound;
  return value == "bevel" ? ClipperLib::jtSquare : ClipperLib::jtMiter;
}

void RefuseEffect(std::string_view name, std::string_view value) {
  if (std::ranges::count(kEffects, name) > 0 && value != "none") throw Error("this effect cannot be used");
  const bool is_opacity = name == "opacity" || name == "fill-opacity" || name == "stroke-opacity";
  // An opacity of 1 or more changes nothing and passes; 0.5 is refused. The value goes through
  // ReadLength, so a percentage is an error too.
  if (is_opacity && ReadLength(value) < 1) throw Error("a see-through colour cannot be used");
}

void SetProperty(Style& style, std::string_view name, std::string_view value) {
  if (value == "inherit") return;
  At(name, [&] {
    RefuseEffect(name, value);
    if (name == "fill") style.fill = ReadPaint(value);
    if (name == "fill-rule") style.fill_rule = value == "evenodd" ? FillRule::kEvenOdd : FillRule::kNonZero;
    // The stroke's colour is read and then dropped, yet a gradient or a misspelt colour still
    // raises an error.
    if (name == "stroke") style.stroked = ReadPaint(value).has_value();
    if (name == "stroke-width") style.stroke.width = ReadLength(value);
    if (name == "stroke-linecap") style.stroke.cap = ReadCap(value);
    if (name == "stroke-linejoin") style.stroke.join = ReadJoin(value);
    if (name == "display") style.displayed = value != "none";
    // Both "hidden" and "collapse" hide the element.
    if (name == "visibility") style.visible = value == "visible";
  });
}

}  // namespace

void Style::Adopt(pugi::xml_node element) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    SetProperty(*this, attribute.name(), Trim(attribute.value()));
  }
  for (std::string_view rest = element.attribute("style").value(); !rest.empty();) {
    const std::string_view declaration = rest.substr(0, rest.find(';'));
    // The last declaration may lack its semicolon: "fill:red" asks for 9 characters to go where
    // there are 8, and the min keeps that within the text.
    rest.remove_prefix(std::min(declaration.size() + 1, rest.size()));
    const size_t colon = declaration.find(':');
    // Also passes over the blank piece after a closing semicolon.
    if (colon == std::string_view::npos) continue;
    SetProperty(*this, Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)));
  }
}

}  // namespace bake::svg
