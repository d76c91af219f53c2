#pragma once

#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace playtest {

using namespace platform;

/// A text on the screen that stands out from what lies behind it less than a reader needs.
struct FaintText {
  std::string path;
  std::string text;
  float ratio = 0;
  /// 4.5, or 3 for large text.
  float needed = 0;
  /// Where it is, in screen pixels.
  Rect box;
};

/// The contrast of two colours, from 1 (the same) to 21 (black on white), as the web's guidelines reckon it.
float ContrastRatio(Color a, Color b);

/// Every text in view that reads too faintly on `screen`, which shows the game as it stands. What lies
/// behind a text is the colour that is commonest in its box on the screen, leaving out the text's own
/// colour; texts that an overlay covers, or that are fading in or out, are not looked at.
std::vector<FaintText> FaintTexts(const Bitmap& screen);

}  // namespace playtest
