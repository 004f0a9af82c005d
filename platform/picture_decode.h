#pragma once

// Pictures from the bytes of a file (the program's resources): the one place
// that picks a decoder. Internal to platform/.

#include <cstddef>

#include <QImage>

// The picture in data, null when it is none the toolkit reads. BMP and PNG,
// the formats of our art, are told by their first bytes and go straight to
// the toolkit's own decoders; only other formats make it look through its
// format plugins, which it would otherwise load, all of them, to ask.
QImage DecodePicture(const void* data, std::size_t size);
