#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/little_endian.hpp"

// A picture as the build stores it and the window paints it, without
// decoding: "ZBPX", then width, height and pixel format (Qt's QImage::Format
// number) as 32-bit little-endian numbers, then the rows of 32-bit pixels
// without padding. Decoding a PNG instead cost more than a bare window needs
// to open. Written by assets/pictures, read by shell/pictures.cpp.
namespace zorbatrix::pixel_file {

inline constexpr std::array<std::uint8_t, 4> kMagic{'Z', 'B', 'P', 'X'};
inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr std::size_t kBytesPerPixel = 4;

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t format = 0;
};

constexpr std::array<std::uint8_t, kHeaderBytes> encode(const Header& header) {
  std::array<std::uint8_t, kHeaderBytes> bytes{};
  for (std::size_t i = 0; i < kMagic.size(); ++i) bytes[i] = kMagic[i];
  put_little_endian32(bytes, 4, header.width);
  put_little_endian32(bytes, 8, header.height);
  put_little_endian32(bytes, 12, header.format);
  return bytes;
}

// The header of a whole file: the right mark, a picture of at least one
// pixel and exactly its rows after the header. Nothing for anything else.
constexpr std::optional<Header> decode(std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderBytes) return std::nullopt;
  for (std::size_t i = 0; i < kMagic.size(); ++i) {
    if (file[i] != kMagic[i]) return std::nullopt;
  }
  const Header header{little_endian32(file, 4), little_endian32(file, 8), little_endian32(file, 12)};
  const std::size_t pixels = file.size() - kHeaderBytes;
  if (header.width == 0 || header.height == 0 || pixels % kBytesPerPixel != 0) return std::nullopt;
  // Divided rather than multiplied, so no size can overflow.
  const std::size_t count = pixels / kBytesPerPixel;
  if (count % header.width != 0 || count / header.width != header.height) return std::nullopt;
  return header;
}

}  // namespace zorbatrix::pixel_file
