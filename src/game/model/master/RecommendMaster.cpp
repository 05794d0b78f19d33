#include "game/model/master/RecommendMaster.h"

namespace Client::Game::Model::Master {

} // namespace Client::Game::Model::Master
