#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A value read from a property list: dict, array, string, integer, real,
// true or false. Copies are cheap: dicts and arrays are shared, read-only.
class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Boolean };
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue makeDict(Dict dict);
    static PlistValue makeArray(Array array);
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(long long value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);

    Type type() const { return m_type; }
    bool isNone() const { return m_type == Type::None; }

    // Conversions answer the fallback when the value is of another type;
    // numbers convert between integer and real (a real converts to an
    // integer by truncation, and only when it is in range).
    const Dict& asDict() const;
    const Array& asArray() const;
    std::string asString(const std::string& fallback = "") const;
    long long asInteger(long long fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    bool asBoolean(bool fallback = false) const;

    // Member of a dict; a None value when absent or when this is no dict.
    const PlistValue& operator[](const std::string& key) const;

private:
    Type m_type = Type::None;
    std::shared_ptr<const Dict> m_dict;
    std::shared_ptr<const Array> m_array;
    std::string m_string;
    long long m_integer = 0;
    double m_real = 0.0;
    bool m_boolean = false;
};

}  // namespace eng

// The reader lived here first; code that includes only this header keeps it.
#include "engine/resources/PlistReader.h"
