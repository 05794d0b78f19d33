/*
 * Draws a fading trail from a fixed pool of text copies. Play copies the base text's look and
 * starts the spawning step; Update then switches on one copy per interval, fades and enlarges
 * those already shown, and returns to idle once the last has faded. The copies are created once
 * and reused by every trail.
 */
#include "framework/ui/widgets/TextBlur.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Client::Framework {

void TextBlur::Awake()
{
    _MakeCopies();
}

void TextBlur::Start()
{
    // Does nothing more when Awake has already filled the pool.
    _MakeCopies();
}

void TextBlur::_MakeCopies()
{
    if (!baseText) {
        baseText = cachedGameObject().GetComponent<Engine::Text>();
    }
    if (!copies.empty()) {
        return;
    }
    for (int i = 0; i < BlurCount; ++i) {
        Engine::GameObject& copy
            = Engine::GameObject::Create(cachedGameObject().name + "Blur" + std::to_string(i), &cachedTransform());
        copy.transform().localScale = Engine::Vector3(1.0f);
        copy.transform().localPosition = Engine::Vector3(0.0f);
        Engine::Text& text = copy.AddComponent<Engine::Text>();
        // The copies would otherwise take pointer hits meant for the elements they overlap.
        text.raycastTarget = false;
        copies.emplace_back(&text);
        copy.SetActive(false);
    }
}

void TextBlur::UpdateFontInfo()
{
    // Lets this and Play work even before Awake has run.
    _MakeCopies();
    Engine::Text* base = baseText.Get();
    if (!base) {
        return;
    }
    for (const auto& copy : copies) {
        if (Engine::Text* text = copy.Get()) {
            text->color = base->color;
            text->fontSize = base->fontSize;
            text->font = base->font;
            text->alignment = base->alignment;
            text->rectTransform().sizeDelta = base->rectTransform().sizeDelta;
            text->text = base->text;
        }
    }
}

void TextBlur::Play()
{
    // A running trail is not restarted; calls during it are ignored.
    if (step != 0) {
        return;
    }
    step = 1;
    time = 0.0f;
    currentIndex = 0;
    UpdateFontInfo();
}

void TextBlur::Update()
{
    if (step == 0) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (step == 1) {
        time -= dt;
        // Play leaves time at 0, so the first copy appears in the next update and the others at
        // least 0.1 s apart.
        if (time <= 0.0f && currentIndex < static_cast<int>(copies.size())) {
            time = Interval;
            if (Engine::Text* text = copies[static_cast<std::size_t>(currentIndex)].Get()) {
                text->gameObject().SetActive(true);
                text->transform().localScale = Engine::Vector3(1.0f);
                text->color.a = 1.0f;
            }
            currentIndex += 1;
            if (currentIndex >= static_cast<int>(copies.size())) {
                step = 2;
            }
        }
    }
    bool anyVisible = false;
    for (int i = 0; i < currentIndex; ++i) {
        Engine::Text* text = copies[static_cast<std::size_t>(i)].Get();
        if (!text || !text->gameObject().activeSelf()) {
            continue;
        }
        // Alpha falls by 2 per second, so a copy lasts about 0.5 s and ends near scale 1.75 by 2.
        // It is also faded in the update that spawns it.
        text->color.a -= 2.0f * dt;
        if (text->color.a > 0.0f) {
            text->transform().localScale += Engine::Vector3(1.5f, 2.0f, 0.0f) * dt;
            // Follows changes made to the base text during the trail.
            if (baseText) {
                text->text = baseText->text;
            }
            anyVisible = true;
        } else {
            text->gameObject().SetActive(false);
        }
    }
    if (step == 2 && !anyVisible) {
        currentIndex = 0;
        step = 0;
    }
}

} // namespace Client::Framework
