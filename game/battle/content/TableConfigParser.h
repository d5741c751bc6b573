#pragma once

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Types.h"
#include "engine/resources/SaxParser.h"

// The common walk of the content files made of one list of flat items:
// <List><Item><Field>text</Field>...</Item>...</List>. Field texts are
// parsed into pending values held by the subclass; at the end of an item
// whose required fields were all accepted, the subclass commits it. An
// item missing a field, or with a field that did not parse, is dropped.
// Elements with other names are ignored wherever they stand.
class TableConfigParser : public eng::SaxDelegate {
public:
    // The fields point into the subclass's own pending values, so a copy
    // would write into the original.
    TableConfigParser(const TableConfigParser&) = delete;
    TableConfigParser& operator=(const TableConfigParser&) = delete;

    void startElement(const char* name, const char** attributes) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int length) override;

    // Reads the content file through the override rule; false when it is
    // missing or malformed (the items committed before the fault stay).
    bool parseFile(const std::string& name);
    bool parse(const char* data, std::size_t size);

    // Complete items handed to the subclass so far.
    int committedCount() const { return m_committed; }

protected:
    using Target = std::variant<int*, float*, bool*, eng::Vec2*, eng::Rect*>;
    struct Field {
        const char* element;
        Target target;
        int min = INT_MIN;  // the range of int fields, both ends included
        int max = INT_MAX;
        bool required = true;
    };

    TableConfigParser(const char* listElement, const char* itemElement);

    // The fields of one item, by index; the targets must outlive the parser.
    void setFields(std::vector<Field> fields) { m_fields = std::move(fields); }

    virtual void listStarted() {}
    virtual void listEnded() {}
    // Every required field of the item was accepted.
    virtual void commitItem() = 0;

private:
    enum State { Outside, InList, InItem };

    bool isFieldIndex(int index) const { return index >= 0 && index < static_cast<int>(m_fields.size()); }
    int fieldIndexOf(const char* name) const;
    bool isItemComplete() const;
    void parseField(const Field& field, bool& found, const std::string& text) const;

    const char* m_listElement;
    const char* m_itemElement;
    std::vector<Field> m_fields;
    std::vector<bool> m_found;
    State m_state = Outside;
    int m_field = -1;
    int m_committed = 0;
};
