#pragma once

#include "preview/preview_image.h"

#include <gtest/gtest.h>

#include <string>

// Compares a picture with the PNG file of that name in the test program's
// data folder, pixel by pixel. On a difference it says how many pixels
// differ, over which rectangle, and which are the first few, and writes the
// picture drawn as a PNG file it names, to be looked at beside the expected
// one. With TERRASOW_UPDATE_GOLDEN set, writes the expected file first.
testing::AssertionResult MatchesPicture(const PreviewImage& image, const std::string& name);
