/*
 * Supplies an empty body for the start-up call, so no state is touched.
 */
#include "framework/ads/analytics/TenjinManager.h"

namespace Client::Framework {

void TenjinManager::Initialize() { }

} // namespace Client::Framework
