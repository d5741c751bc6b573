/*
 * Turns the bytes of a property list into a tree of PlistValue. SaxParser drives a PlistBuilder,
 * which keeps one frame per open element on a stack: startElement checks that the element may
 * stand there and pushes a frame, textHandler gathers text, and endElement pops the frame, makes
 * its value and attaches it to the parent. After a fault parse answers a None value, and the
 * builder's own reason is reported ahead of the XML parser's. readFile adds the file access and
 * the logging.
 */
#include "engine/resources/PlistReader.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/ContentLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SaxParser.h"

namespace eng {

namespace {

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(std::string_view text) {
    for (char c : text) {
        if (!isXmlSpace(c)) return false;
    }
    return true;
}

// Quotes a text for a message, cut short when long.
std::string quotedForMessage(const std::string& text) {
    constexpr std::size_t kShown = 40;
    // A text of 41 characters shows its first 40, followed by dots.
    return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

// The result points into text, so the string must outlive it; a text of white space alone gives an
// empty view.
std::string_view trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isXmlSpace(text[begin])) ++begin;
    while (end > begin && isXmlSpace(text[end - 1])) --end;
    return std::string_view(text).substr(begin, end - begin);
}

// A real number in from_chars' general form: a sign, digits with at most
// one point, an exponent; or inf, infinity, nan. Read with strtod, which
// rounds as from_chars does (the WebAssembly C++ library has no
// from_chars for floating point); nothing when out of a double's range.
std::optional<double> parseDecimal(std::string_view text) {
    // Only '-' is taken here, as parseNumber has already removed a leading '+'.
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::string_view rest = text.substr(at);
    // Ignores the case of the text being read; name itself must be in lower case.
    auto named = [&rest](std::string_view name) {
        if (rest.size() != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(rest[i])) != name[i]) return false;
        }
        return true;
    };
    if (!named("inf") && !named("infinity") && !named("nan")) {
        std::size_t digits = 0;
        bool point = false;
        // "1.", ".5" and "1.5" all pass; a second point ends the loop and is refused below as
        // leftover text.
        for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == '.' && !point)); ++at) {
            if (text[at] == '.') point = true; else ++digits;
        }
        if (digits == 0) return std::nullopt;
        // An exponent needs at least one digit after its optional sign: "1e5" and "1e-5" pass,
        // "1e" does not.
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            const std::size_t exponentStart = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at == exponentStart) return std::nullopt;
        }
        if (at != text.size()) return std::nullopt;
    }
    // strtod needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    // strtod does not clear errno, so a value left by an earlier call would pass for a range
    // error. "1e999" sets ERANGE and gives nothing.
    errno = 0;
    const double number = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;
    return number;
}

// A decimal number filling the whole text apart from surrounding white
// space; an optional '+' sign, which from_chars does not take, is allowed.
template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
    std::string_view digits = trimmed(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // A second sign is refused here, since "+-5" would otherwise be read as -5.
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return std::nullopt;
    }
    if (digits.empty()) return std::nullopt;
    if constexpr (std::is_integral_v<Number>) {
        Number number{};
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Reading must stop at the very end: "12px" leaves end at the 'p' and is refused, as is a
        // number too large for the type.
        if (status != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return number;
    } else {
        return parseDecimal(digits);
    }
}

// Builds the value tree from the SAX call-backs. After the first fault it
// ignores the rest of the document.
class PlistBuilder : public SaxDelegate {
public:
    void startElement(const char* name, const char**) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int length) override;

    // The message doubles as the failure flag, so a reason given to fail must not be empty.
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    // The document's value; None until a complete plist was read.
    PlistValue result() const { return failed() ? PlistValue() : m_result; }

private:
    enum class Kind { Plist, Dict, Array, Key, String, Integer, Real, True, False };
    // One open element and what it has gathered so far; which of the fields are in use depends on
    // kind.
    struct Frame {
        Kind kind = Kind::Plist;
        std::string text;
        PlistValue::Dict dict;
        PlistValue::Array array;
        std::optional<std::string> key;  // dict: the key waiting for its value
        bool hasValue = false;           // plist: its one value was read
        PlistValue value;                // plist: that value
    };

    static std::optional<Kind> kindOf(const char* name);
    // Leaves hold text only: canOpen refuses children in them, and textHandler keeps text for no
    // other kind.
    static bool isLeaf(Kind kind) { return kind != Kind::Plist && kind != Kind::Dict && kind != Kind::Array; }
    void fail(std::string reason);
    bool canOpen(Kind kind, const char* name);
    std::optional<PlistValue> finish(Frame& frame);
    void attach(PlistValue value);

    // The open elements, outermost first; the back is the one being read.
    std::vector<Frame> m_stack;
    PlistValue m_result;
    std::string m_error;
};

std::optional<PlistBuilder::Kind> PlistBuilder::kindOf(const char* name) {
    static const std::pair<const char*, Kind> kNames[] = {
        {"plist", Kind::Plist},     {"dict", Kind::Dict}, {"array", Kind::Array},
        {"key", Kind::Key},         {"string", Kind::String}, {"integer", Kind::Integer},
        {"real", Kind::Real},       {"true", Kind::True}, {"false", Kind::False},
    };
    for (const auto& [text, kind] : kNames) {
        if (std::strcmp(text, name) == 0) return kind;
    }
    return std::nullopt;
}

// Keeps the first reason; later calls leave it as it is.
void PlistBuilder::fail(std::string reason) {
    if (!failed()) m_error = std::move(reason);
}

// Runs before the new frame is pushed, so the back of the stack is the parent. Within a dict, keys
// and values must alternate: the parent's key is set while a value is awaited, which rules out a
// second <key>, and unset otherwise, which rules out a value.
bool PlistBuilder::canOpen(Kind kind, const char* name) {
    const std::string element = std::string("<") + name + ">";
    if (m_stack.empty()) {
        if (kind != Kind::Plist) fail("the root element is " + element + ", not <plist>");
        return !failed();
    }
    const Frame& parent = m_stack.back();
    if (kind == Kind::Plist) {
        fail("<plist> inside another element");
    } else if (isLeaf(parent.kind)) {
        fail(element + " inside a text element");
    } else if (parent.kind == Kind::Plist && parent.hasValue) {
        fail("<plist> holds more than one value");
    } else if (parent.kind == Kind::Dict && kind == Kind::Key && parent.key) {
        fail("key " + quotedForMessage(*parent.key) + " has no value");
    } else if (parent.kind == Kind::Dict && kind != Kind::Key && !parent.key) {
        fail(element + " in a dict without a key");
    } else if (parent.kind != Kind::Dict && kind == Kind::Key) {
        fail("<key> outside a dict");
    } else if ((kind == Kind::Dict || kind == Kind::Array) && static_cast<int>(m_stack.size()) > PlistReader::kMaxDepth) {
        // The stack holds <plist> as well as the open containers: with 256 of them open its size
        // is 257, and one more is refused.
        fail("dicts and arrays nested deeper than " + std::to_string(PlistReader::kMaxDepth));
    }
    return !failed();
}

void PlistBuilder::startElement(const char* name, const char**) {
    if (failed()) return;
    const std::optional<Kind> kind = kindOf(name);
    if (!kind) {
        fail(std::string("unsupported element <") + name + ">");
        return;
    }
    if (canOpen(*kind, name)) {
        m_stack.emplace_back();
        m_stack.back().kind = *kind;
    }
}

void PlistBuilder::endElement(const char* name) {
    if (failed()) return;
    // Relies on the XML parser to report the end only of elements it has opened; with no fault so
    // far, each of those has pushed a frame.
    Frame frame = std::move(m_stack.back());
    m_stack.pop_back();
    if (frame.kind == Kind::Key) {
        // A key makes no value of its own but waits in the parent. canOpen let it in only under a
        // dict, so the back of the stack is that dict.
        m_stack.back().key = std::move(frame.text);
        return;
    }
    std::optional<PlistValue> value = finish(frame);
    if (!value) {
        if (!failed()) {
            // The text is still whole here, as finish moves it away only where it also returns a
            // value.
            fail(std::string("<") + name + "> holds " + quotedForMessage(frame.text) + ", which is no valid value");
        }
        return;
    }
    // An empty stack means that <plist> itself has closed, so this is the value of the whole
    // document.
    if (m_stack.empty()) {
        m_result = std::move(*value);
    } else {
        attach(std::move(*value));
    }
}

std::optional<PlistValue> PlistBuilder::finish(Frame& frame) {
    switch (frame.kind) {
        case Kind::Plist:
            // A value is still returned after this fault, but result answers None once a reason is
            // recorded.
            if (!frame.hasValue) fail("<plist> holds no value");
            return frame.value;
        case Kind::Dict:
            if (frame.key) fail("key " + quotedForMessage(*frame.key) + " has no value");
            return PlistValue::makeDict(std::move(frame.dict));
        case Kind::Array: return PlistValue::makeArray(std::move(frame.array));
        case Kind::Key:  // taken by endElement
        case Kind::String: return PlistValue::makeString(std::move(frame.text));
        case Kind::Integer: {
            const auto number = parseNumber<long long>(frame.text);
            if (!number) return std::nullopt;
            return PlistValue::makeInteger(*number);
        }
        case Kind::Real: {
            const auto number = parseNumber<double>(frame.text);
            if (!number) return std::nullopt;
            return PlistValue::makeReal(*number);
        }
        case Kind::True:
        case Kind::False:
            // <true/> brings no text at all; white space between the tags is let through, and
            // anything else makes the value invalid.
            if (!isBlank(frame.text)) return std::nullopt;
            return PlistValue::makeBoolean(frame.kind == Kind::True);
    }
    return std::nullopt;
}

// Hands a finished value to the element around it, now at the back of the stack because endElement
// has popped the child.
void PlistBuilder::attach(PlistValue value) {
    Frame& parent = m_stack.back();
    switch (parent.kind) {
        case Kind::Plist:
            parent.value = std::move(value);
            parent.hasValue = true;
            break;
        case Kind::Dict:
            // A repeated key: the later value wins.
            parent.dict.insert_or_assign(std::move(*parent.key), std::move(value));
            // Cleared so that canOpen asks for a new key before the next value.
            parent.key.reset();
            break;
        // This is an array: canOpen lets no element open inside a leaf, so no other kind can be a
        // parent.
        default: parent.array.push_back(std::move(value)); break;
    }
}

void PlistBuilder::textHandler(const char* text, int length) {
    if (failed() || m_stack.empty()) return;
    Frame& top = m_stack.back();
    const std::string_view piece(text, static_cast<std::size_t>(length));
    if (isLeaf(top.kind)) {
        // A SAX parser may deliver one run of text in several pieces, so they are joined here and
        // read as a whole in finish.
        top.text.append(piece);
    } else if (!isBlank(piece)) {
        // White space used for indenting passes between elements; other text there has no place in
        // a plist.
        fail("text " + quotedForMessage(std::string(piece)) + " between elements");
    }
}

}  // namespace

PlistValue PlistReader::readFile(const std::string& path, std::string* error) {
    const std::string fullPath = FileUtils::instance().fullPath(path);
    const std::optional<std::string> bytes = FileUtils::instance().readFile(path);
    if (!bytes) {
        ContentLog::cannotUse(fullPath, "missing or unreadable");
        if (error) *error = "cannot read " + fullPath;
        return {};
    }
    std::string reason;
    PlistValue value = parse(bytes->data(), bytes->size(), &reason);
    // parse writes the reason only when it fails, so a valid plist leaves it empty and logs
    // nothing.
    if (!reason.empty()) ContentLog::cannotUse(fullPath, reason);
    // Done on success too, which empties whatever the caller's string held before.
    if (error) *error = reason;
    return value;
}

PlistValue PlistReader::parse(const char* data, std::size_t size, std::string* error) {
    PlistBuilder builder;
    std::string xmlError;
    const bool wellFormed = SaxParser::parse(builder, data, size, &xmlError);
    // The builder may hold a complete value before the XML parser meets an error further on, so
    // both have to agree.
    if (builder.failed() || !wellFormed) {
        if (error) *error = builder.failed() ? builder.error() : xmlError;
        return {};
    }
    return builder.result();
}

}  // namespace eng
