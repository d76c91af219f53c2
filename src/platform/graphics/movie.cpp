/*
 * Plays a movie as a queue of stills, all decoded at the start. `PlayFullScreen` fills the queue,
 * `Advance` drops stills from its front as their time runs out, and the movie is over when none
 * are left. `Draw` takes the front still without a check, so it may be called only while
 * `playing()` is true.
 */
#include "platform/graphics/movie.h"

#include <deque>

#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/graphics/draw_list.h"
#include "platform/ports/device.h"
#include "platform/ports/window.h"

namespace platform::Movie {
namespace {

struct Still {
  std::shared_ptr<const Texture> texture;
  float seconds;
};

struct Playback {
  std::deque<Still> stills;  // the first is on the screen
  float shown_seconds = 0;
  Color background;
};

std::vector<MovieFrame> ReadFrames(std::string_view file) {
  const auto path = Files::Inside(Device::facts().streaming_folder(), file);
  const auto bytes = path ? Files::Read(*path) : std::nullopt;
  if (!bytes || !Bitmap::PeekSize(*bytes)) return {};
  return GetPort<ImageCodecPort>().DecodeGif(*bytes);
}

}  // namespace

void PlayFullScreen(std::string_view file, Color background) {
  Playback& playback = Static<Playback>::Get();
  // Replaces a movie that is still running, and starts the time from zero.
  playback = {.background = background};
  for (MovieFrame& frame : ReadFrames(file))
    playback.stills.push_back({Texture::FromBitmap(std::move(frame.image)), frame.seconds});
  if (!playing()) Log::Warning("The movie \"{}\" cannot be played", file);
}

bool playing() {
  const Playback* playback = Static<Playback>::Find();
  return playback && !playback->stills.empty();
}

void Advance(float elapsed_seconds) {
  Playback& playback = Static<Playback>::Get();
  // The cap keeps one long frame from skipping a large part of the movie.
  playback.shown_seconds += std::min(elapsed_seconds, Time::kMaxDelta);
  while (playing() && playback.shown_seconds >= playback.stills.front().seconds) {
    // The remainder counts towards the next still: with stills of 0.1 seconds, 0.25 drops two and
    // leaves 0.05 on the third.
    playback.shown_seconds -= playback.stills.front().seconds;
    playback.stills.pop_front();
  }
}

void Draw(DrawList& list) {
  const Playback& playback = Static<Playback>::Get();
  const Texture& texture = *playback.stills.front().texture;
  const Rect screen{Vec2(0), Vec2(Screen::size())};
  const Vec2 ratio = screen.size() / Vec2(texture.size());
  // The larger ratio covers the screen and lets the rest hang over: a 100 by 100 image on a 400 by
  // 200 screen is drawn at 400 by 400.
  const Vec2 filling_size = Vec2(texture.size()) * std::max(ratio.x, ratio.y);
  list.AddQuad(glm::mat4(1), screen, playback.background);
  list.AddQuad(glm::mat4(1), Rect::Around(screen.centre(), filling_size), kWhite, &texture);
}

}  // namespace platform::Movie
