/*
 * Decides whether a text is a time zone, either by parsing it as a POSIX rule or by finding a zone
 * file that starts with the right four bytes. A leading colon goes straight to the file check;
 * other text tries the rule first, which needs no file. The rule parser is one cursor moving over
 * the text, so its steps must be called in grammar order. A failed step may leave the cursor part
 * way, so a failure ends the parse.
 */
#include "host/TimeZoneText.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Reads the POSIX TZ grammar from `at`; each step moves past what it read
// and answers false when the text there does not fit.
class RuleReader {
public:
    explicit RuleReader(const std::string& text) : m_text(text) {}

    bool atEnd() const { return m_at == m_text.size(); }
    bool peek(char c) const { return !atEnd() && m_text[m_at] == c; }
    bool take(char c) {
        if (!peek(c)) return false;
        ++m_at;
        return true;
    }

    // Three or more letters, or any signs and alphanumerics between < and >.
    bool zoneName() {
        if (take('<')) {
            const std::size_t start = m_at;
            while (!atEnd() && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || peek('+') || peek('-'))) ++m_at;
            // The brackets do not count towards the length: <+08> passes with three characters,
            // <+8> fails with two.
            return m_at - start >= 3 && take('>');
        }
        const std::size_t start = m_at;
        while (!atEnd() && std::isalpha(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
        return m_at - start >= 3;
    }

    // [+|-]hh[:mm[:ss]] with hours up to `mostHours`.
    bool offset(int mostHours) {
        // Takes one sign at most: in "+-5" the plus is consumed and the minus then fails as a
        // digit.
        if (!take('+')) take('-');
        int hours = 0;
        if (!number(hours, 2) || hours > mostHours) return false;
        // A colon once taken must be followed by a number: "5:30" passes, "5:" fails.
        for (int part = 0; part < 2 && take(':'); ++part) {
            int value = 0;
            if (!number(value, 2) || value > 59) return false;
        }
        return true;
    }

    // Jn (1..365), n (0..365) or Mm.w.d, then an optional /time.
    bool date() {
        int value = 0;
        if (take('J')) {
            if (!number(value, 3) || value < 1 || value > 365) return false;
        } else if (take('M')) {
            int week = 0;
            int day = 0;
            if (!number(value, 2) || value < 1 || value > 12 || !take('.') || !number(week, 1) || week < 1 ||
                week > 5 || !take('.') || !number(day, 1) || day > 6) {
                return false;
            }
        } else if (!number(value, 3) || value > 365) {
            return false;
        }
        // The time of day reuses the offset grammar, so it may be signed and run past a day, as in
        // "/-1" or "/26:00".
        return !take('/') || offset(167);
    }

private:
    bool number(int& value, std::size_t mostDigits) {
        const std::size_t start = m_at;
        value = 0;
        // Stops at the digit limit and leaves the rest: "123" with a limit of two gives 12, and
        // the 3 is left for the next step to refuse.
        while (!atEnd() && m_at - start < mostDigits && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            value = value * 10 + (m_text[m_at++] - '0');
        }
        return m_at > start;
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& m_text;
    std::size_t m_at = 0;
};

}  // namespace

bool TimeZoneText::isZone(const std::string& text) {
    if (text.empty()) return false;
    if (text[0] == ':') return isDatabaseZone(text.substr(1));
    return isPosixRule(text) || isDatabaseZone(text);
}

bool TimeZoneText::isDatabaseZone(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    const char* folder = std::getenv("TZDIR");
    const std::filesystem::path file =
        name[0] == '/' ? std::filesystem::path(name)
                       : std::filesystem::path(folder && *folder ? folder : "/usr/share/zoneinfo") / name;
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file that is missing or shorter than four bytes fails the read and counts as no zone.
    return in.read(magic, sizeof magic) && std::string(magic, sizeof magic) == "TZif";
}

bool TimeZoneText::isPosixRule(const std::string& rule) {
    RuleReader reader(rule);
    if (!reader.zoneName() || !reader.offset(24)) return false;
    if (reader.atEnd()) return true;
    if (!reader.zoneName()) return false;
    // The daylight offset is optional: after "EST5EDT" the text may end or go on with a comma.
    if (!reader.atEnd() && !reader.peek(',') && !reader.offset(24)) return false;
    if (reader.atEnd()) return true;
    return reader.take(',') && reader.date() && reader.take(',') && reader.date() && reader.atEnd();
}
