// The structure of PNG and JPEG files, walked before any picture is decoded, and the PNG decoder.
//
// A damaged file must cost no more than a sound one of its size: every length in it is checked against the file
// itself, and a PNG's image data is inflated into exactly the bytes that its header declares and no further.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/Pixels.h"

namespace engine::picture_file {

// Straight (not premultiplied) Rgba8888 pixels of a PNG file of any colour type, depth and interlacing. Nothing,
// with the reason in `fault`, when a chunk runs past the end of the file, the file ends before its last chunk, a
// chunk that the picture needs is missing, out of order or fails its checksum, or the image data inflates to more
// or fewer bytes than the header declares.
std::optional<Pixels> decodePng(std::string_view file, std::string& fault);

// How many bytes of a JPEG file, from its start to its end marker, make the picture. Nothing, with the reason in
// `fault`, when a segment runs past the end of the file, the file ends before its end marker, or it has far more
// scans than any sound picture: each scan costs a pass over the whole picture, whatever its size in the file.
std::optional<std::size_t> jpegLength(std::string_view file, std::string& fault);

}  // namespace engine::picture_file
