/*
 * Holds the factories and the tolerant accessors of PlistValue. A factory sets the type tag
 * together with the one member that belongs to it, and the accessors check that tag before they
 * read. A mismatch gives a fallback or a shared empty object instead of an error, so callers can
 * walk a tree without testing each step.
 */
#include "engine/resources/PlistValue.h"

namespace eng {

namespace {

const PlistValue::Dict& emptyDict() {
    static const PlistValue::Dict dict;
    return dict;
}

const PlistValue::Array& emptyArray() {
    static const PlistValue::Array array;
    return array;
}

// A static object, because operator[] returns a reference that must stay valid after the call.
const PlistValue& none() {
    static const PlistValue value;
    return value;
}

// Reals outside this range (and NaN) have no long long value.
constexpr double kIntegerLimit = 9223372036854775808.0;  // 2^63

}  // namespace

PlistValue PlistValue::makeDict(Dict dict) {
    PlistValue value;
    value.m_type = Type::Dict;
    // Copies of the value point to this same map; being const, it cannot change under any of them.
    value.m_dict = std::make_shared<const Dict>(std::move(dict));
    return value;
}

PlistValue PlistValue::makeArray(Array array) {
    PlistValue value;
    value.m_type = Type::Array;
    value.m_array = std::make_shared<const Array>(std::move(array));
    return value;
}

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value;
    value.m_type = Type::String;
    value.m_string = std::move(text);
    return value;
}

PlistValue PlistValue::makeInteger(long long number) {
    PlistValue value;
    value.m_type = Type::Integer;
    value.m_integer = number;
    return value;
}

PlistValue PlistValue::makeReal(double number) {
    PlistValue value;
    value.m_type = Type::Real;
    value.m_real = number;
    return value;
}

PlistValue PlistValue::makeBoolean(bool flag) {
    PlistValue value;
    value.m_type = Type::Boolean;
    value.m_boolean = flag;
    return value;
}

const PlistValue::Dict& PlistValue::asDict() const {
    return m_type == Type::Dict ? *m_dict : emptyDict();
}

const PlistValue::Array& PlistValue::asArray() const {
    return m_type == Type::Array ? *m_array : emptyArray();
}

std::string PlistValue::asString(const std::string& fallback) const {
    return m_type == Type::String ? m_string : fallback;
}

long long PlistValue::asInteger(long long fallback) const {
    if (m_type == Type::Integer) return m_integer;
    // The limit itself is excluded at the top, as the largest long long is 2^63 - 1, but included
    // at the bottom. NaN fails both comparisons. So 2.9 gives 2, -2.9 gives -2, and 2^63 gives the
    // fallback.
    if (m_type == Type::Real && m_real >= -kIntegerLimit && m_real < kIntegerLimit) {
        return static_cast<long long>(m_real);
    }
    return fallback;
}

double PlistValue::asReal(double fallback) const {
    if (m_type == Type::Real) return m_real;
    // Beyond 2^53 a double cannot hold every integer, so large values may be rounded.
    if (m_type == Type::Integer) return static_cast<double>(m_integer);
    return fallback;
}

bool PlistValue::asBoolean(bool fallback) const {
    return m_type == Type::Boolean ? m_boolean : fallback;
}

// A miss returns a None value that can be indexed again, so root["a"]["b"] works even when "a" is
// absent. A found reference points into the shared dict and lasts only while some value still
// holds that dict.
const PlistValue& PlistValue::operator[](const std::string& key) const {
    if (m_type != Type::Dict) return none();
    const auto found = m_dict->find(key);
    return found == m_dict->end() ? none() : found->second;
}

}  // namespace eng
