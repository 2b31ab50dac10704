/*
 * Copies a zone's bet and time limits from the zones table when the zone is built.
 */
#include "game/screen/Zone.h"

#include "game/data/Tables.h"

namespace game {

Zone::Zone(std::string name, std::string variantName) : zoneName(std::move(name)), variant(std::move(variantName)) {
    if (const ZoneRow* row = tables::zone(zoneName)) {
        minBet = row->minBet;
        maxBet = row->maxBet;
        minTime = row->minTime;
        maxTime = row->maxTime;
    }
}

}  // namespace game
