#pragma once

#include "platform/file_system.h"
#include "preview/preview_image.h"

#include <string>

// The picture as the bytes of a PNG file, 8 bits a channel with opacity.
// Fails with std::runtime_error when the encoder runs out of memory.
std::string PngBytes(const PreviewImage& image);

// Writes the picture as a PNG file at path through files, replacing any file
// there only once it is written whole; a link is written through to the
// file it leads to. Fails with std::runtime_error "could not write the
// preview <path>: <reason>", leaving what is at path as it was: a folder,
// a device or a pipe is never replaced, and an empty path is refused.
void WritePng(const PreviewImage& image, const std::string& path, FileSystem& files);

// Fails as WritePng would for a path it could not write, before anything is
// drawn or generated; makes nothing.
void CheckPngPath(const std::string& path, FileSystem& files);
