#include "game/model/master/TestMaster.h"

namespace Client::Game::Model::Master {

} // namespace Client::Game::Model::Master
