/*
 * Hooks a sound to a button's click, trying in Awake and again in Start.
 */
#include "framework/ui/widgets/ButtonSE.h"

#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"

namespace Client::Framework {

void ButtonSE::Awake()
{
    _Hook();
}

void ButtonSE::Start()
{
    _Hook();
}

void ButtonSE::_Hook()
{
    if (initalize) {
        return;
    }
    button = gameObject().GetComponent<Engine::Button>();
    if (!button) {
        return;
    }
    // Set only once a button is found, so a failed try can be repeated but a second listener is
    // not added.
    initalize = true;
    button->onClick.AddListener({this, [this] { SoundManager::Instance().PlaySE(seName, 0); }});
}

} // namespace Client::Framework
