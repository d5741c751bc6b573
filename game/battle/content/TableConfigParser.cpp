/*
 * Walks a list of flat items as SAX events and turns field text into the typed targets a subclass
 * registered. startElement opens the list, item or field, textHandler parses into the open field's
 * target and records success, and endElement commits the item if its required fields were all
 * accepted. Subclasses call setFields before parsing, because the found flags are sized from the
 * fields at each item.
 */
#include "game/battle/content/TableConfigParser.h"

#include <cstring>

#include "game/battle/content/ParseUtils.h"

namespace {

// Merges several lambdas into one callable, so std::visit runs the one whose parameter matches the
// pointer type held by the target.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

TableConfigParser::TableConfigParser(const char* listElement, const char* itemElement)
    : m_listElement(listElement), m_itemElement(itemElement) {}

bool TableConfigParser::parseFile(const std::string& name) { return ParseUtils::parseContentFile(*this, name); }

bool TableConfigParser::parse(const char* data, std::size_t size) { return eng::SaxParser::parse(*this, data, size); }

// Gives -1 for an unknown name, which the walk then ignores.
int TableConfigParser::fieldIndexOf(const char* name) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (std::strcmp(m_fields[i].element, name) == 0) return static_cast<int>(i);
    }
    return -1;
}

bool TableConfigParser::isItemComplete() const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].required && !m_found[i]) return false;
    }
    return true;
}

void TableConfigParser::startElement(const char* name, const char**) {
    switch (m_state) {
    case Outside:
        if (std::strcmp(name, m_listElement) == 0) {
            m_state = InList;
            listStarted();
        }
        break;
    case InList:
        if (std::strcmp(name, m_itemElement) == 0) {
            m_state = InItem;
            // Only the flags are reset, not the pending values: an optional field absent from this
            // item still holds what an earlier item gave it.
            m_found.assign(m_fields.size(), false);
        }
        break;
    case InItem:
        // An unknown name leaves m_field alone; between fields that is -1, so the unknown
        // element's text is skipped.
        if (const int index = fieldIndexOf(name); index >= 0) m_field = index;
        break;
    }
}

void TableConfigParser::endElement(const char* name) {
    if (m_state == InList && std::strcmp(name, m_listElement) == 0) {
        m_state = Outside;
        listEnded();
    } else if (m_state == InItem && isFieldIndex(m_field)) {
        // While a field is open only its own end tag counts, so other tags nested in it cannot
        // close the item.
        if (std::strcmp(name, m_fields[m_field].element) == 0) m_field = -1;
    } else if (m_state == InItem && std::strcmp(name, m_itemElement) == 0) {
        if (isItemComplete()) {
            commitItem();
            ++m_committed;
        }
        // A dropped item also returns to the list, so the items after it are still read.
        m_state = InList;
        m_found.assign(m_fields.size(), false);
    }
}

void TableConfigParser::textHandler(const char* text, int length) {
    if (m_state != InItem || !isFieldIndex(m_field) || length < 0) return;
    const std::string value(text, static_cast<std::size_t>(length));
    // vector<bool> packs its flags and returns a proxy that cannot bind to bool&, so the flag
    // passes through a plain bool and is written back.
    std::vector<bool>::reference found = m_found[m_field];
    // Starting from the current flag matters when a field's text comes in several pieces: a later
    // piece that fails to parse does not undo an accepted one.
    bool accepted = found;
    parseField(m_fields[m_field], accepted, value);
    found = accepted;
}

void TableConfigParser::parseField(const Field& field, bool& found, const std::string& text) const {
    const char* tag = field.element;
    // The parsers' return values are dropped because found already carries the outcome to
    // isItemComplete.
    std::visit(Overloaded{
                   [&](int* out) {
                       // Untouched default limits mean no range was asked for; a field with
                       // limits, such as a Type, takes the other overload.
                       if (field.min == INT_MIN && field.max == INT_MAX) {
                           ParseUtils::parseTagIntValue(text, *out, found, tag);
                       } else {
                           ParseUtils::parseTagIntValue(text, *out, found, tag, field.min, field.max);
                       }
                   },
                   [&](float* out) { ParseUtils::parseTagFloatValue(text, *out, found, tag); },
                   [&](bool* out) { ParseUtils::parseTagBoolValue(text, *out, found, tag); },
                   [&](eng::Vec2* out) { ParseUtils::parseTagPointValue(text, *out, found, tag); },
                   [&](eng::Rect* out) { ParseUtils::parseTagRectValue(text, *out, found, tag); },
               },
               field.target);
}
