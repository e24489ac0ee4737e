/*
 * Compares a drawn picture with a stored PNG file, using stb_image to read PNG files and
 * stb_image_write to write them, both compiled into this file only. MatchesPicture builds the path
 * under TERRASOW_TEST_DATA and can first overwrite that file through WritePicture. It then loads
 * the file with ReadPicture and asks PictureDifference for a report. On a mismatch, it writes the
 * drawn picture under TERRASOW_TEST_OUTPUT and returns both paths in the failure message.
 */
#include "expected_picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

// Callback for stbi_write_png_to_func: context is the std::string that collects each chunk of the
// encoded file.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// The PNG is encoded in memory first, so a failure to encode is reported apart from a failure to
// write. The row stride is Width * 4 for RGBA.
std::string WritePicture(const PreviewImage& image, const std::string& path) {
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.Width, image.Height, 4,
                                image.Bytes.data(), image.Width * 4))
        return "cannot make the PNG file " + path;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream converts to false if any write failed, and an empty string means the file was
    // written.
    return out.flush() ? "" : "cannot write " + path;
}

// The picture of a PNG file, or one of no pixels where there is none.
PreviewImage ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as no bytes, which stb fails to decode, giving the empty picture.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    int width = 0;
    int height = 0;
    int channels = 0;
    // Four channels are always asked for, whatever the file holds. The unique_ptr frees stb's
    // buffer on every return.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels)
        return {};
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return {width, height, {pixels.get(), pixels.get() + size}};
}

// Each channel is widened to int so that it prints as a number, not a character.
std::string PixelText(Rgba pixel) {
    std::ostringstream text;
    text << int{pixel.R} << ' ' << int{pixel.G} << ' ' << int{pixel.B} << ' ' << int{pixel.A};
    return text.str();
}

// How the two pictures differ, or the empty text when they are the same.
std::string PictureDifference(const PreviewImage& expected, const PreviewImage& actual) {
    std::ostringstream text;
    // Pixels are compared only when the sizes match, so a size mismatch is reported on its own.
    if (expected.Width != actual.Width || expected.Height != actual.Height) {
        text << "expected " << expected.Width << " x " << expected.Height << " pixels, drawn "
             << actual.Width << " x " << actual.Height;
        return text.str();
    }
    // Every differing pixel is counted and widens the rectangle, but only the first five in row
    // order are listed.
    constexpr int Shown = 5;
    int differing = 0;
    // The rectangle starts inverted, so the first differing pixel sets it: one difference at (3,
    // 7) reports from (3, 7) to (3, 7).
    int left = actual.Width, top = actual.Height, right = -1, bottom = -1;
    std::ostringstream shown;
    for (int y = 0; y < actual.Height; ++y)
        for (int x = 0; x < actual.Width; ++x) {
            if (expected.At(x, y) == actual.At(x, y))
                continue;
            if (++differing <= Shown)
                shown << "\n  (" << x << ", " << y << "): expected " << PixelText(expected.At(x, y))
                      << ", drawn " << PixelText(actual.At(x, y));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (differing == 0)
        return "";
    text << differing << " of " << actual.Width * actual.Height << " pixels differ, from (" << left
         << ", " << top << ") to (" << right << ", " << bottom
         << "); the first (x, y: R G B A):" << shown.str();
    return text.str();
}

} // namespace

testing::AssertionResult MatchesPicture(const PreviewImage& image, const std::string& name) {
    const std::string path = std::string(TERRASOW_TEST_DATA) + "/" + name;
    // When the variable is set, the expected file is overwritten before the comparison, so the
    // test then passes unless the write or the read fails.
    if (std::getenv("TERRASOW_UPDATE_GOLDEN"))
        if (const std::string failure = WritePicture(image, path); !failure.empty())
            return testing::AssertionFailure() << failure;
    const PreviewImage expected = ReadPicture(path);
    // ReadPicture returns no bytes when the file is missing or cannot be decoded.
    if (expected.Bytes.empty())
        return testing::AssertionFailure() << "cannot read the picture " << path;
    const std::string difference = PictureDifference(expected, image);
    if (difference.empty())
        return testing::AssertionSuccess();
    // The drawn copy gets the same name in the output folder. If writing it fails, the message
    // gives that failure in place of its path.
    const std::string drawn = std::string(TERRASOW_TEST_OUTPUT) + "/" + name;
    const std::string failure = WritePicture(image, drawn);
    return testing::AssertionFailure()
           << difference << "\n  Expected: " << path
           << "\n  Drawn: " << (failure.empty() ? drawn : failure)
           << "\n  TERRASOW_UPDATE_GOLDEN=1 writes the expected picture afresh.";
}
