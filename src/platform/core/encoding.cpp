/*
 * Encodes and decodes Base64 and computes MD5 digests as hexadecimal text. Both Base64 directions
 * rest on one alphabet, from which the decoding table is built at compile time. Md5Hex pads a copy
 * of its input to whole blocks and feeds them in order to DigestBlock, which carries the state
 * from one to the next.
 */
#include "platform/core/encoding.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The alphabet turned round: a letter's byte gives its value, and -1 marks everything else, '='
// included. With 256 entries, each possible byte is a valid index.
constexpr std::array<std::int8_t, 256> kSextets = [] {
  std::array<std::int8_t, 256> sextets;
  sextets.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) sextets[kAlphabet[i]] = static_cast<std::int8_t>(i);
  return sextets;
}();

using Md5State = std::array<std::uint32_t, 4>;
constexpr std::size_t kMd5BlockBytes = 64;

void DigestBlock(Md5State& state, std::string_view block) {
  constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  // MD5 defines these constants as the whole part of |sin(i + 1)| times 2^32, in radians. They are
  // computed once, on the first call.
  static const auto kSines = [] {
    std::array<std::uint32_t, 64> sines;
    for (int i = 0; i < 64; ++i) sines[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
    return sines;
  }();

  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < kMd5BlockBytes; ++i) {
    // Words are little-endian whatever the machine: the bytes 01 02 03 04 make 0x04030201.
    words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << i % 4 * 8;
  }
  auto [a, b, c, d] = state;
  for (int i = 0; i < 64; ++i) {
    // Four rounds of 16 steps, with i / 16 choosing the mix, the word order and the shifts. Step
    // 16 opens the second round: it takes word 81 % 16 = 1 and rotates by 5. The sums are meant to
    // wrap at 32 bits.
    const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const int picks[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const std::uint32_t sum = a + mixes[i / 16] + kSines[i] + words[picks[i / 16] % 16];
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[i / 16][i % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < count; ++i) group |= static_cast<std::uint8_t>(bytes[at + i]) << (16 - 8 * i);
    // A group of n bytes yields n + 1 letters, and '=' fills the rest. The single byte 0x41
    // becomes 0x410000, whose first two sextets are both 16, hence QQ==.
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Takes off two signs at most; a further '=' meets -1 in the table and the text is refused.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char letter : text) {
    const int sextet = kSextets[static_cast<std::uint8_t>(letter)];
    if (sextet < 0) return std::nullopt;
    buffer = buffer << 6 | sextet;
    bits += 6;
    // Emits the top eight pending bits and keeps the remainder. QQ holds 12 bits, which give 0x41,
    // and the four left over are dropped.
    if (bits >= 8) bytes += static_cast<char>(buffer >> (bits -= 8));
  }
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::string padded(bytes);
  // The marker byte, zeros and an eight-byte length fill up whole blocks. An input of 55 bytes
  // still fits in one block, while 56 bytes need two.
  padded += '\x80';
  while (padded.size() % kMd5BlockBytes != kMd5BlockBytes - 8) padded += '\0';
  // The length counts bits, not bytes, and goes in with its lowest byte first.
  for (int i = 0; i < 8; ++i) padded += static_cast<char>(std::uint64_t{bytes.size()} * 8 >> 8 * i);

  Md5State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  for (std::size_t at = 0; at < padded.size(); at += kMd5BlockBytes) {
    DigestBlock(state, std::string_view(padded).substr(at, kMd5BlockBytes));
  }
  std::string hex;
  for (int i = 0; i < 16; ++i) hex += fmt::format("{:02x}", state[i / 4] >> i % 4 * 8 & 0xFF);
  return hex;
}

}  // namespace platform
