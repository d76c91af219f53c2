#pragma once

#include <string>
#include <string_view>

#include "content/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The pieces of the interface, in the game's theme. Each adds a node called `name` to `parent`. Only
// controls, panels and scrims catch touches.
namespace content {

/// A sprite at its own size. Resized, it keeps its proportions, or is sliced if it has borders.
Image& Picture(Part parent, std::string name, std::string_view sprite, Color tint = kWhite);
/// A plain colour that covers its parent.
Image& Plate(Part parent, std::string name, Color color);
/// A plate with the game's faint pattern.
Image& Backdrop(Part parent, Color color = theme::kCream, Color pattern = theme::kOrange);
/// Darkens, and blocks, all that is behind a dialogue.
Image& Scrim(Part parent, std::string name);

/// Centred text that covers its parent, and wraps.
Text& Label(Part parent, std::string name, std::string text, float font_size = theme::kBodyFont,
            Color color = theme::kInk);
/// Lets a label in a box of a fixed size shrink, for a language whose words are longer.
Text& ShrinkToFit(Text& label);

/// Puts a rounded sheet with a shadow behind all that `owner` holds.
Image& Sheet(Part owner, std::string_view sprite = "ui/panel", Color tint = theme::kPaper);
/// A sheet of paper of a fixed size.
Node& Panel(Part parent, std::string name, Vec2 size);
/// A panel that stacks what it holds, and is as tall as that.
Node& Dialogue(Part parent, std::string name, float width = theme::kDialogueWidth);

/// Makes any graphic a silent button, for a component that has a sound of its own.
Button& Tappable(Graphic& face);
/// Makes it a button with the common click, which all the controls below have too.
Button& Clicking(Graphic& face);
/// Its white glyph is the child "Icon".
Button& RoundButton(Part parent, std::string name, std::string_view icon, Color color = theme::kViolet,
                    float width = theme::kRoundButtonSize);
/// Its words are the child "Label", and its optional glyph the child "Icon". Without words, the glyph is
/// centred.
Button& WideButton(Part parent, std::string name, std::string text, std::string_view icon = {},
                   Color color = theme::kViolet, Vec2 size = theme::kWideButtonSize);

/// A round button that is coloured while it is on and grey while it is off. It starts off.
Toggle& IconToggle(Part parent, std::string name, std::string_view on_icon, std::string_view off_icon,
                   Color color = theme::kTeal);
/// A box to tick, with its words in the child "Label". It starts off.
Toggle& CheckBox(Part parent, std::string name, std::string text, float width);
/// An empty card with a rim that lights up while it is chosen. Only one of a parent's choices is on.
Toggle& Choice(Part parent, std::string name, Vec2 size);

/// Returns the bar's fill, whose upper anchor sets its length. The track is its parent.
Image& ProgressBar(Part parent, std::string name, float width, Color color = theme::kTeal,
                   Color track = theme::kTrack);

}  // namespace content
