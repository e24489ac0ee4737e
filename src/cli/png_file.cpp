/*
 * Encodes a preview as PNG bytes in memory through stb_image_write's callback writer, and writes
 * them out through the FileSystem abstraction. WritePng encodes first, then creates, writes and
 * commits the file, carrying the first non-empty reason forward so that each later step runs only
 * if the earlier ones succeeded. CheckPngPath runs the same path checks early. Path and file
 * failures all leave through Refuse as one std::runtime_error.
 */
#include "cli/png_file.h"

#include <memory>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

// The encoder's sink: appends each chunk it produces to the std::string passed as context.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

} // namespace

std::string PngBytes(const PreviewImage& image) {
    std::string bytes;
    if (!stbi_write_png_to_func(Append, &bytes, image.Width, image.Height, 4, image.Bytes.data(),
                                image.Width * 4))
        throw std::runtime_error("not enough memory to encode the preview");
    return bytes;
}

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    if (path.empty())
        throw std::runtime_error("could not write the preview: no file name was given");
    throw std::runtime_error("could not write the preview " + path + ": " + reason);
}

} // namespace

void CheckPngPath(const std::string& path, FileSystem& files) {
    if (path.empty())
        Refuse(path, {});
    if (const std::string reason = CannotCreate(files, path); !reason.empty())
        Refuse(path, reason);
}

void WritePng(const PreviewImage& image, const std::string& path, FileSystem& files) {
    if (path.empty())
        Refuse(path, {});
    const std::string bytes = PngBytes(image);
    std::string reason;
    // A null file leaves Create's reason behind; after that, a non-empty string from Write or
    // Commit is the failure.
    if (const std::unique_ptr<OutputFile> file = files.Create(path, reason)) {
        reason = file->Write(bytes.data(), bytes.size());
        if (reason.empty())
            reason = file->Commit();
    }
    if (!reason.empty())
        Refuse(path, reason);
}
