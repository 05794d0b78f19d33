/*
 * Sets a text's rect height to its preferred height plus padding: 40 with a padding of 8 gives 48.
 * Without a text nothing happens.
 */
#include "framework/ui/widgets/TextHeightFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Client::Framework {

void TextHeightFitter::Fit()
{
    if (!text) {
        text = gameObject().GetComponent<Engine::Text>();
    }
    if (Engine::Text* label = text.Get()) {
        label->rectTransform().SetSizeWithCurrentAnchors(
            Engine::RectTransform::Axis::Vertical, label->preferredHeight() + padding);
    }
}

} // namespace Client::Framework
