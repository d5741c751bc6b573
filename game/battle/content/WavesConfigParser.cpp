/*
 * Turns the SAX events of a waves file into a tree, built from the leaves up. Opening tags move
 * m_state one level down and closing tags move it back up. Text fills the pending order or sub,
 * and each closing tag wraps what was collected into an object and appends it to the list of the
 * level above. The last step, at the end of the waves element, puts the tree into the cache that
 * Waves reads.
 */
#include "game/battle/content/WavesConfigParser.h"

#include <algorithm>
#include <cstring>

#include "game/battle/content/ParseUtils.h"

namespace {

constexpr char kLevelWaves[] = "LevelWaves";
constexpr char kWaves[] = "Waves";
constexpr char kWave[] = "Wave";
constexpr char kWaveSub[] = "WaveSub";
constexpr char kTotalTime[] = "TotalTime";
constexpr char kWaveOrder[] = "WaveOrder";
constexpr const char* kOrderElements[] = {"EnemyType", "RouteId", "Delay"};

bool is(const char* name, const char* element) { return std::strcmp(name, element) == 0; }

}  // namespace

WavesConfigParser::WavesConfigParser(std::string fileName) : m_fileName(std::move(fileName)) {}

bool WavesConfigParser::parseFile() { return ParseUtils::parseContentFile(*this, m_fileName); }

bool WavesConfigParser::parse(const char* data, std::size_t size) { return eng::SaxParser::parse(*this, data, size); }

// Each state accepts just the element that belongs directly below it; other names change nothing,
// so unknown elements are skipped without an error.
void WavesConfigParser::startElement(const char* name, const char**) {
    switch (m_state) {
    case Outside:
        if (is(name, kLevelWaves)) m_state = InLevelWaves;
        break;
    case InLevelWaves:
        if (is(name, kWaves)) m_state = InWaves;
        break;
    case InWaves:
        if (is(name, kWave)) m_state = InWave;
        break;
    case InWave:
        if (is(name, kWaveSub)) m_state = InSub;
        break;
    case InSub:
        if (is(name, kTotalTime)) {
            // The time is a flag within InSub instead of a state of its own, because it has no
            // child elements to follow.
            m_inTotalTime = true;
        } else if (is(name, kWaveOrder)) {
            m_state = InOrder;
        }
        break;
    case InOrder:
        for (int field = 0; field < OrderFieldCount; ++field) {
            // m_field is the index of the open field, shared by kOrderElements, m_orderFound and
            // the OrderField enum, so all three must keep the same order.
            if (is(name, kOrderElements[field])) m_field = field;
        }
        break;
    }
}

void WavesConfigParser::endElement(const char* name) {
    switch (m_state) {
    case InOrder:
        // While a field is open, only its own closing tag ends it; the order itself can close only
        // once m_field is back at -1.
        if (m_field >= 0) {
            if (is(name, kOrderElements[m_field])) m_field = -1;
        } else if (is(name, kWaveOrder)) {
            endOrder();
        }
        break;
    case InSub:
        if (m_inTotalTime) {
            m_inTotalTime = false;  // whatever closes, TotalTime is over
        } else if (is(name, kWaveSub)) {
            endSub();
        }
        break;
    case InWave:
        if (is(name, kWave)) {
            if (!m_subs.empty()) m_waves.emplace_back(Wave::create(m_subs));
            // Cleared even when no wave was made, so that the next wave starts without these subs.
            m_subs.clear();
            m_state = InWaves;
        }
        break;
    case InWaves:
        if (is(name, kWaves)) {
            // Assignment replaces an earlier entry, so if a file holds two non-empty waves
            // elements, the later one wins.
            if (!m_waves.empty()) Waves::s_fileWavesDict[m_fileName] = Waves::create(m_waves);
            m_waves.clear();
            m_state = InLevelWaves;
        }
        break;
    case InLevelWaves:
        if (is(name, kLevelWaves)) m_state = Outside;
        break;
    case Outside:
        break;
    }
}

void WavesConfigParser::endOrder() {
    // An order with EnemyType and RouteId but no Delay fails here; without the check it would take
    // the delay left over from the order before it.
    if (std::all_of(std::begin(m_orderFound), std::end(m_orderFound), [](bool found) { return found; })) {
        m_orders.emplace_back(WaveOrder::create(m_enemyType, m_routeId, m_delay));
    }
    // The values themselves are not reset, only these flags, which is why they decide whether an
    // order counts.
    std::fill(std::begin(m_orderFound), std::end(m_orderFound), false);
    m_state = InSub;
}

void WavesConfigParser::endSub() {
    if (m_totalTimeFound && !m_orders.empty()) m_subs.emplace_back(WaveSub::create(m_totalTime, m_orders));
    m_totalTimeFound = false;
    m_orders.clear();
    m_state = InWave;
}

void WavesConfigParser::textHandler(const char* text, int length) {
    if (length < 0) return;
    if (m_state == InSub && m_inTotalTime) {
        ParseUtils::parseTagFloatValue(std::string(text, static_cast<std::size_t>(length)), m_totalTime,
                                       m_totalTimeFound, kTotalTime);
        return;
    }
    // Drops text outside a field, such as the line breaks and indentation between elements.
    if (m_state != InOrder || m_field < 0) return;
    const std::string value(text, static_cast<std::size_t>(length));
    const char* tag = kOrderElements[m_field];
    switch (m_field) {
    case EnemyType:
        // The upper bound is the last valid type, one less than the count.
        ParseUtils::parseTagIntValue(value, m_enemyType, m_orderFound[EnemyType], tag, 0, Enemy::kCount - 1);
        break;
    case RouteId:
        ParseUtils::parseTagIntValue(value, m_routeId, m_orderFound[RouteId], tag);
        break;
    default:
        ParseUtils::parseTagFloatValue(value, m_delay, m_orderFound[Delay], tag);
        break;
    }
}
