/*
 * Turns one SVG shape element into runs of straight pieces. Flatten picks a routine by the
 * element's name; that routine reads the attributes and drives a Pen, which holds the current
 * position and gathers the lines. Path data goes through PathReader, which remembers what one
 * command hands to the next. Curves and arcs end up as LineTo calls, with a step count worked out
 * from the flatness.
 */
#include "bake/picture/svg_shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

#include "bake/error.h"
#include "bake/picture/svg_syntax.h"

namespace bake::svg {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMostStepsPerCurve = 2000;

// Rounds up and caps, so 3.2 gives 4 and an infinite wish gives 2000. A NaN fails the comparison
// and gives 1, which keeps the loops below finite.
int StepCount(double wanted) { return wanted > 1 ? std::ceil(std::min(wanted, kMostStepsPerCurve)) : 1; }

/// Draws lines and curves, and keeps them as straight pieces.
class Pen {
 public:
  explicit Pen(double flatness) : flatness_(flatness) {}

  Point position() const { return position_; }
  std::vector<Line> TakeLines() { return std::move(lines_); }

  void MoveTo(Point point) {
    position_ = point;
    down_ = false;
  }

  void LineTo(Point point) {
    // A line begins at the first LineTo after a move, with the old position as its first point. A
    // move alone thus leaves no line behind, and each line has at least two points.
    if (!std::exchange(down_, true)) lines_.push_back({{position_}});
    lines_.back().points.push_back(position_ = point);
  }

  void Close() {
    if (!down_) return;
    lines_.back().closed = true;
    // The pen returns to the line's start, where a relative command after "Z" must count from. It
    // is also up again, so drawing on without a new "M" begins another line.
    MoveTo(lines_.back().points.front());
  }

  void CubicTo(Point b, Point c, Point d) {
    const Point a = position_;
    // The largest second difference of the control points bounds how far the curve strays from its
    // chords: 0.75 * bend / steps² at most. A bend of 48 with a flatness of 0.25 gives the root of
    // 144, so 12 steps.
    const double bend = std::max(glm::length(a - 2.0 * b + c), glm::length(b - 2.0 * c + d));
    const int steps = StepCount(std::sqrt(0.75 * bend / flatness_));
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      const double s = 1 - t;
      LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }

  void QuadraticTo(Point control, Point end) {
    // A quadratic is exactly a cubic whose controls lie two thirds of the way from each end to the
    // single control.
    CubicTo(glm::mix(position_, control, 2.0 / 3), glm::mix(end, control, 2.0 / 3), end);
  }

  void ArcTo(Point radii, double tilt_degrees, bool large, bool clockwise, Point end) {
    // Equal ends would make the half chord zero, which is divided by below.
    if (end == position_) return;
    if (radii.x == 0 || radii.y == 0) return LineTo(end);

    // Solved where the ellipse is a unit circle. Radii too short to span the ends grow until they do.
    radii = glm::abs(radii);
    // From here the chord's midpoint is the origin: the start lies at half_chord and the end at
    // -half_chord.
    Point half_chord = Apply(Rotation(-tilt_degrees), (position_ - end) / 2.0) / radii;
    // Radii of 1 with ends 4 apart give a half chord of 2, so the radii double and the arc becomes
    // half a turn.
    const double growth = std::max(1.0, glm::length(half_chord));
    radii *= growth;
    half_chord /= growth;
    // The centre's distance from the midpoint, as a multiple of the half chord. A half chord of
    // 0.6 gives 1.33, so 0.8 on the unit circle. The inner max absorbs rounding when the chord is
    // a full diameter.
    const double rise = std::sqrt(std::max(0.0, 1 / glm::dot(half_chord, half_chord) - 1));
    const Point centre = Point(half_chord.y, -half_chord.x) * (large == clockwise ? -rise : rise);

    const double start = std::atan2(half_chord.y - centre.y, half_chord.x - centre.x);
    // The difference of two angles may have the wrong sign for the wanted direction; one full turn
    // corrects it. Angles grow clockwise because y points down in SVG.
    double sweep = std::atan2(-half_chord.y - centre.y, -half_chord.x - centre.x) - start;
    if (clockwise && sweep < 0) sweep += kTurn;
    if (!clockwise && sweep > 0) sweep -= kTurn;

    const Transform to_ellipse =
        Translation((position_ + end) / 2.0) * Rotation(tilt_degrees) * Scaling(radii);
    // A chord over an angle strays from its arc by about radius * angle² / 8. With radius 50 and
    // flatness 0.25 the root is 5, so a quarter turn takes 7.85, rounded up to 8 steps.
    const int steps = StepCount(std::abs(sweep) * std::sqrt(std::max(radii.x, radii.y) / (8 * flatness_)));
    for (int step = 1; step < steps; ++step) {
      const double angle = start + sweep * step / steps;
      LineTo(Apply(to_ellipse, centre + Point(std::cos(angle), std::sin(angle))));
    }
    // The end is used as given, not computed, so that rounding leaves no gap before the next
    // piece.
    LineTo(end);
  }

 private:
  double flatness_;
  std::vector<Line> lines_;
  Point position_{0};
  bool down_ = false;
};

/// Follows the commands of a path's "d" attribute.
class PathReader {
 public:
  PathReader(std::string_view data, Pen& pen) : scanner_(data), pen_(pen) {}

  void Read() {
    while (!scanner_.AtEnd()) {
      const unsigned char letter = scanner_.TakeCharacter();
      char command = static_cast<char>(std::toupper(letter));
      // Numbers that follow without a new letter repeat the command, and after "M" they draw: "M0
      // 0 9 0 9 9" is one move and two lines. "Z" takes no numbers, so repeating it would never
      // get past them.
      do {
        // Set anew for each repetition, since relative points count from where the previous one
        // ended. All points within one repetition share it.
        origin_ = std::islower(letter) ? pen_.position() : Point(0);
        Follow(command);
        previous_ = command;
        if (command == 'M') command = 'L';
      } while (command != 'Z' && scanner_.AtNumber());
    }
  }

 private:
  void Follow(char command) {
    switch (command) {
      case 'M':
        return pen_.MoveTo(TakePoint());
      case 'L':
        return pen_.LineTo(TakePoint());
      case 'H':
        return pen_.LineTo({origin_.x + scanner_.TakeNumber(), pen_.position().y});
      case 'V':
        return pen_.LineTo({pen_.position().x, origin_.y + scanner_.TakeNumber()});
      case 'C':
        return Cubic(TakePoint());
      case 'S':
        return Cubic(MirroredControl(previous_ == 'C' || previous_ == 'S'));
      case 'Q':
        return Quadratic(TakePoint());
      case 'T':
        return Quadratic(MirroredControl(previous_ == 'Q' || previous_ == 'T'));
      case 'A':
        return Arc();
      case 'Z':
        return pen_.Close();
      default:
        throw Error("\"{}\" is not a path command", command);
    }
  }

  // The caller has already taken the first control, which comes first in the data. The second is
  // kept for a following "S" to mirror.
  void Cubic(Point first_control) {
    control_ = TakePoint();
    pen_.CubicTo(first_control, control_, TakePoint());
  }

  void Quadratic(Point control) {
    control_ = control;
    pen_.QuadraticTo(control, TakePoint());
  }

  void Arc() {
    // The radii are sizes, so they bypass the origin. Each value gets its own statement because
    // the order in which call arguments are evaluated is not fixed.
    const Point radii = scanner_.TakePoint();
    const double tilt_degrees = scanner_.TakeNumber();
    const bool large = scanner_.TakeFlag();
    const bool clockwise = scanner_.TakeFlag();
    pen_.ArcTo(radii, tilt_degrees, large, clockwise, TakePoint());
  }

  Point TakePoint() { return origin_ + scanner_.TakePoint(); }

  // With the pen at (10, 0) and the last control at (8, 3) the mirrored one is (12, -3), which
  // carries the curve on smoothly. After any other command it falls on the pen itself.
  Point MirroredControl(bool follows_curve) const {
    return follows_curve ? 2.0 * pen_.position() - control_ : pen_.position();
  }

  Scanner scanner_;
  Pen& pen_;
  Point origin_{0};
  Point control_{0};
  char previous_ = 0;
};

Point PointOf(pugi::xml_node element, const char* x, const char* y) {
  return {LengthOf(element, x), LengthOf(element, y)};
}

/// Either radius stands in for the other.
Point RadiiOf(pugi::xml_node element) {
  return {LengthOf(element, "rx", LengthOf(element, "ry")), LengthOf(element, "ry", LengthOf(element, "rx"))};
}

void DrawEllipse(Point centre, Point radii, Pen& pen) {
  if (radii.x <= 0 || radii.y <= 0) return;
  pen.MoveTo(centre + Point(radii.x, 0));
  // Four quarters, because a full turn in one arc would have equal ends and draw nothing.
  for (const Point side : {Point(0, 1), Point(-1, 0), Point(0, -1), Point(1, 0)}) {
    pen.ArcTo(radii, 0, false, true, centre + side * radii);
  }
  pen.Close();
}

void DrawRectangle(pugi::xml_node element, Pen& pen) {
  const Point size = PointOf(element, "width", "height");
  if (size.x <= 0 || size.y <= 0) return;
  const Point min = PointOf(element, "x", "y");
  const Point max = min + size;
  // Corners stop at half the side so that they cannot overlap: radii of 3 in a 10 by 4 rectangle
  // become 3 and 2. With radii of 0 each corner ends where its side does, and ArcTo adds nothing.
  const Point radii = glm::clamp(RadiiOf(element), Point(0), size / 2.0);
  const auto side_and_corner = [&](Point side_end, Point corner_end) {
    pen.LineTo(side_end);
    pen.ArcTo(radii, 0, false, true, corner_end);
  };
  pen.MoveTo({min.x + radii.x, min.y});
  side_and_corner({max.x - radii.x, min.y}, {max.x, min.y + radii.y});
  side_and_corner({max.x, max.y - radii.y}, {max.x - radii.x, max.y});
  side_and_corner({min.x + radii.x, max.y}, {min.x, max.y - radii.y});
  side_and_corner({min.x, min.y + radii.y}, {min.x + radii.x, min.y});
  pen.Close();
}

// An empty list or a single point leaves no line, and a polygon's Close then does nothing. An odd
// count of numbers is an error from TakePoint.
void DrawPoints(pugi::xml_node element, Pen& pen) {
  Scanner scanner(element.attribute("points").value());
  if (!scanner.AtEnd()) pen.MoveTo(scanner.TakePoint());
  while (!scanner.AtEnd()) pen.LineTo(scanner.TakePoint());
}

}  // namespace

std::vector<Line> Flatten(pugi::xml_node element, double flatness) {
  const std::string_view kind = element.name();
  Pen pen(flatness);
  if (kind == "path") {
    PathReader(element.attribute("d").value(), pen).Read();
  } else if (kind == "rect") {
    DrawRectangle(element, pen);
  } else if (kind == "circle") {
    DrawEllipse(PointOf(element, "cx", "cy"), Point(LengthOf(element, "r")), pen);
  } else if (kind == "ellipse") {
    DrawEllipse(PointOf(element, "cx", "cy"), RadiiOf(element), pen);
  } else if (kind == "polygon" || kind == "polyline") {
    DrawPoints(element, pen);
    if (kind == "polygon") pen.Close();
  } else if (kind == "line") {
    pen.MoveTo(PointOf(element, "x1", "y1"));
    pen.LineTo(PointOf(element, "x2", "y2"));
  } else {
    throw Error("this kind of element cannot be used");
  }
  return pen.TakeLines();
}

// The fallback covers a missing attribute, not an empty one, which ReadLength refuses.
double LengthOf(pugi::xml_node element, const char* attribute, double fallback) {
  const pugi::xml_attribute length = element.attribute(attribute);
  return length ? At(attribute, [&] { return ReadLength(length.value()); }) : fallback;
}

}  // namespace bake::svg
