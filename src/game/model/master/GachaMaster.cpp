/*
 * Finds one gacha by its number, or all gachas whose period covers the present.
 */
#include "game/model/master/GachaMaster.h"

#include "framework/core/rest/DateTimeEx.h"

namespace Client::Game::Model::Master {

const GachaModel* GachaMaster::Get(int gachaId) const
{
    for (const auto& record : _AllList()) {
        // Matches the table's own gachaId column, not the inherited `id` that most other lookups
        // use.
        if (record->gachaId == gachaId) {
            return record.get();
        }
    }
    return nullptr;
}

std::vector<const GachaModel*> GachaMaster::GetOpenGachaList() const
{
    std::vector<const GachaModel*> open;
    Framework::Core::DateTimeEx& clock = Framework::Core::DateTimeEx::Instance();
    for (const auto& record : _AllList()) {
        // The period is tested at each call, so the result can change over time and should not be
        // kept for long.
        if (clock.IsOpen(record->openAt, record->closeAt)) {
            open.push_back(record.get());
        }
    }
    return open;
}

} // namespace Client::Game::Model::Master
