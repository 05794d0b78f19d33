#include "game/model/master/HogeMaster.h"

namespace Client::Game::Model::Master {

} // namespace Client::Game::Model::Master
