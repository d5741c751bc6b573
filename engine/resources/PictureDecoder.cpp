/*
 * Checks a picture's signature and declared size by hand, then lets the platform's codec decode
 * the pixels. sniff picks the format from the leading bytes, and the matching header reader fills
 * in a Declared. decode turns a missing or out-of-range size into an error before the codec runs.
 * decodeFile only adds the reading of the file, and failures leave through fail as an empty image.
 */
#include "engine/resources/PictureDecoder.h"

#include <cstring>
#include <optional>

#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"

namespace eng {

namespace {

// What the header claims, before anything is decoded; a side stays unset when the header is cut
// short or no size is found in it.
struct Declared {
    PictureFormat format;
    std::optional<long> width;
    std::optional<long> height;
};

// Most significant byte first: the bytes 0x01 0x00 give 256. The caller makes sure that offset +
// count lies within bytes.
long readBigEndian(const std::string& bytes, std::size_t offset, std::size_t count) {
    long value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// PNG: the first chunk is IHDR, holding the width and height.
Declared pngHeader(const std::string& bytes) {
    Declared declared{PictureFormat::Png, std::nullopt, std::nullopt};
    // The chunk type sits at bytes 12 to 15, after the 8-byte signature and the 4-byte chunk
    // length; width and height follow at 16 and 20.
    if (bytes.size() >= 24 && bytes.compare(12, 4, "IHDR") == 0) {
        declared.width = readBigEndian(bytes, 16, 4);
        declared.height = readBigEndian(bytes, 20, 4);
    }
    return declared;
}

// JPEG: walks the marker segments up to the first frame header (SOFn).
Declared jpegHeader(const std::string& bytes) {
    Declared declared{PictureFormat::Jpeg, std::nullopt, std::nullopt};
    // Starts past the two-byte start-of-image marker, which sniff has matched.
    std::size_t pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) != 0xFF) break;
        const auto marker = static_cast<unsigned char>(bytes[pos + 1]);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan data: no frame header before
        const std::size_t length = static_cast<std::size_t>(readBigEndian(bytes, pos + 2, 2));
        // C4, C8 and CC lie within the range of the frame headers but mark other segments, so
        // their bytes must not be read as a size.
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrameHeader) {
            // Marker (2), length (2), precision (1), height (2) and width (2) make the 9 bytes
            // needed; height comes before width.
            if (length >= 7 && pos + 9 <= bytes.size()) {
                declared.height = readBigEndian(bytes, pos + 5, 2);
                declared.width = readBigEndian(bytes, pos + 7, 2);
            }
            break;
        }
        // The length counts its own two bytes but not the marker's, so a length of 16 moves pos on
        // by 18, and one below 2 cannot be right.
        if (length < 2) break;
        pos += 2 + length;
    }
    return declared;
}

std::optional<Declared> sniff(const std::string& bytes) {
    static const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return pngHeader(bytes);
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) return jpegHeader(bytes);
    return std::nullopt;
}

Image fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return {};
}

}  // namespace

Image PictureDecoder::decode(const std::string& bytes, std::string* error, const std::string& path) {
    const std::optional<Declared> declared = sniff(bytes);
    if (!declared) return fail(error, "not a PNG or JPEG picture");
    if (!declared->width || !declared->height) return fail(error, "the picture's header is missing or cut short");
    if (*declared->width <= 0 || *declared->height <= 0 || *declared->width > kMaxSide || *declared->height > kMaxSide) {
        return fail(error, "the picture declares " + std::to_string(*declared->width) + " x " +
                               std::to_string(*declared->height) + " pixels; each side must be 1 to " +
                               std::to_string(kMaxSide));
    }
    std::string reason;
    Image image = Platform::pictures().decode(bytes, declared->format, path, reason);
    if (image.empty()) return fail(error, reason);
    return image;
}

Image PictureDecoder::decodeFile(const std::string& path, std::string* error) {
    const std::optional<std::string> bytes = FileUtils::readBytes(path);
    if (!bytes) return fail(error, "cannot read " + path);
    return decode(*bytes, error, path);
}

}  // namespace eng
