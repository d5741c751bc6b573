/*
 * Converts between UTF-8 and UTF-16 by way of single code points. Going to UTF-16, decodeOne reads
 * a point and fromUtf8 writes it as one unit or a surrogate pair; going back, toUtf8 joins the
 * pairs and encodeOne writes the bytes. toJava and fromJava put the JNI string calls around these
 * two. Malformed input is replaced on the way, so neither direction reports an error.
 */
#include "host/jvm/native/JavaText.h"

namespace JavaText {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, which moves past it.
char32_t decodeOne(const std::string& utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    int continuation = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        point = lead & 0x1F;
        // The least value that needs this many bytes. Overlong forms fall below it: C0 80 decodes
        // to 0, under 0x80, and becomes U+FFFD.
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        point = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < continuation; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it: C3 41
        // gives U+FFFD and then "A".
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) return kReplacement;
        point = (point << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < smallest || point > 0x10FFFF || surrogate ? kReplacement : point;
}

// Does no checking of its own; toUtf8 replaces lone surrogates before they get here.
void encodeOne(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::u16string fromUtf8(const std::string& utf8) {
    std::u16string out;
    // Enough for the whole result: a four-byte sequence makes two units, and shorter or broken
    // ones make one.
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t point = decodeOne(utf8, at);
        if (point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: the top ten bits give D83D, the low ten DE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

std::string toUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            encodeOne(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00), out);
            ++i;
        } else {
            // A half without its partner has no UTF-8 form, so it is replaced.
            encodeOne(high || low ? kReplacement : unit, out);
        }
    }
    return out;
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    const std::u16string utf16 = fromUtf8(utf8);
    // The length is passed explicitly, so a NUL inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return toUtf8(utf16);
}

}  // namespace JavaText
