/*
 * Turns polled phone touches or desktop mouse buttons into one touch-like view and recognises taps
 * and pinches from it. The query methods read the engine's input afresh on each call and store
 * nothing. Update drives the two recognisers, which carry their state in members from frame to
 * frame, so it has to run once a frame: the tap timer adds that frame's delta time and a pinch is
 * measured against the previous call. Object picking starts from the touch position, sent through
 * the camera as a ray for 3D or taken to a point on the z = 0 plane for 2D.
 */
#include "framework/core/input/InputManager.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/EventSystemQuery.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Platform.h"

namespace Client::Framework {

using Engine::Input;
using Engine::Platform;
using Engine::Vector2;

int InputManager::_ActiveMouseButton()
{
    for (int button = 0; button < MouseButtonCount; ++button) {
        // A button released this frame still counts as active. Otherwise touchCount would be 0 on
        // the release frame, phase could not report Ended, and no click would become a tap.
        if (Input::GetMouseButtonDown(button) || Input::GetMouseButtonUp(button) || Input::GetMouseButton(button)) {
            return button;
        }
    }
    return -1;
}

int InputManager::touchCount() const
{
    if (Platform::IsPhone()) {
        return Input::touchCount();
    }
    // No button (-1) becomes 0 and the left button 1. The right button alone gives 2, which keeps
    // it from starting a tap or a Shift pinch, as both ask for exactly 1.
    return _ActiveMouseButton() + 1;
}

InputManager::Touch InputManager::phase() const
{
    if (touchCount() == 0) {
        return Touch::None;
    }
    if (Platform::IsPhone()) {
        switch (Input::GetTouch(0).phase) {
        case Input::TouchPhase::Began:
            return Touch::Began;
        case Input::TouchPhase::Moved:
            return Touch::Moved;
        case Input::TouchPhase::Stationary:
            return Touch::Stationary;
        case Input::TouchPhase::Ended:
            return Touch::Ended;
        // Reads as None rather than Ended, so tapCheck does not take a cancelled touch for a
        // finished tap.
        case Input::TouchPhase::Canceled:
            return Touch::None;
        }
        return Touch::None;
    }
    // Left is asked before right, and for one button Began wins over Ended and Ended over Moved. A
    // held mouse reads Moved even when it is still; Stationary comes from a phone only.
    for (int button : {MouseClickLeft, MouseClickRight}) {
        if (Input::GetMouseButtonDown(button)) {
            return Touch::Began;
        }
        if (Input::GetMouseButtonUp(button)) {
            return Touch::Ended;
        }
        if (Input::GetMouseButton(button)) {
            return Touch::Moved;
        }
    }
    return Touch::None;
}

Vector2 InputManager::GetTouchPosition(int index) const
{
    if (touchCount() == 0) {
        return Vector2(0.0f);
    }
    // On a desktop `index` has no effect. On a phone the caller keeps it below touchCount, since
    // the test above catches only a count of 0.
    return Platform::IsPhone() ? Input::GetTouch(index).position : Input::mousePosition();
}

Vector2 InputManager::GetTouchDeltaPosition(int index) const
{
    if (touchCount() == 0) {
        return Vector2(0.0f);
    }
    if (Platform::IsPhone()) {
        return Input::GetTouch(index).deltaPosition * 0.01f;
    }
    return Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")) * 0.01f * 0.25f;
}

Vector2 InputManager::GetTouchScreenPosition(int index, const Engine::Camera* camera) const
{
    const Engine::Camera* view = camera ? camera : Engine::Camera::main();
    if (!view) {
        return Vector2(0.0f);
    }
    const Engine::Ray ray = view->ScreenPointToRay(GetTouchPosition(index));
    // The 2D world lies in the plane z = 0; a ray parallel to it (a camera
    // looking along the plane) has no point there, so fall back to the near
    // plane's point.
    if (std::abs(ray.direction.z) < 1e-6f) {
        return Vector2(ray.origin);
    }
    // Solves origin.z + t * direction.z = 0 for t: an origin at z = -10 with a direction z of 1
    // gives t = 10.
    return Vector2(ray.GetPoint(-ray.origin.z / ray.direction.z));
}

bool InputManager::IsUITouch() const
{
    const Engine::EventSystemQuery* events = Engine::EventSystemQuery::Current();
    if (!events) {
        return false;
    }
    if (Platform::IsPhone()) {
        return Input::touchCount() > 0 && events->RaycastCount(Input::GetTouch(0).position) > 0;
    }
    return events->IsPointerOverElement();
}

Engine::GameObject* InputManager::GetTouchObject(const Engine::Camera* /*camera*/) const
{
    const Engine::Camera* view = Engine::Camera::main();
    if (touchCount() == 0 || !view) {
        return nullptr;
    }
    const auto hit = Engine::Physics::Raycast(view->ScreenPointToRay(GetTouchPosition(0)));
    return hit ? hit->gameObject() : nullptr;
}

Engine::GameObject* InputManager::GetTouch2DObject(const Engine::Camera* camera) const
{
    // Without a touch there is no point to look under (the position would
    // read as the screen's corner).
    if (touchCount() == 0) {
        return nullptr;
    }
    const Vector2 point = GetTouchScreenPosition(0, camera);
    // The downward ray below could also reach a collider that lies under the point without
    // containing it, so an empty point has to be ruled out first.
    if (!Engine::Physics2D::OverlapPoint(point)) {
        return nullptr;
    }
    const auto hit = Engine::Physics2D::Raycast(point, Vector2(0.0f, -1.0f));
    return hit ? hit->gameObject() : nullptr;
}

void InputManager::Update()
{
    tapCheck();
    pinchCheck();
}

void InputManager::tapCheck()
{
    // Cleared on entry, so tap() holds from the release frame only until the next Update.
    tapped = false;
    if (tapState == TapState::Press) {
        tapPressTime += Engine::Time::deltaTime();
        const Touch current = phase();
        if (current == Touch::Moved) {
            // Compares the movement of one frame, not the whole path. The default 0.15 is 15
            // pixels on a phone (15 * 0.01) and a length of 60 in mouse axis units (60 * 0.0025).
            if (glm::length(GetTouchDeltaPosition(0)) >= TapMoveLimit) {
                tapState = TapState::None;
            }
        } else if (current == Touch::Ended) {
            tapped = tapPressTime <= TapPressInterval;
            tapState = TapState::None;
        }
        return;
    }
    if (touchCount() == 1 && phase() == Touch::Began) {
        tapState = TapState::Press;
        tapPressTime = 0.0f;
    }
}

void InputManager::pinchCheck()
{
    if (Platform::IsPhone()) {
        pinchTouch();
    } else {
        pinchMouse();
    }
}

void InputManager::_PinchPhaseFrom(float delta)
{
    // Callers store the raw delta in pinchDeltaDistance before this call, because small changes
    // are zeroed here. With the default limits a distance going from 100 to 130 gives -30 and In,
    // a change of 10 is Idle but keeps its delta, and a change of 3 is Idle with delta 0.
    if (std::abs(delta) > pinchStartDetection) {
        currentPinch = delta < 0.0f ? Pinch::In : Pinch::Out;
    } else {
        currentPinch = Pinch::Idle;
        if (std::abs(delta) < pinchMoveDetection) {
            pinchDeltaDistance = 0.0f;
        }
    }
}

void InputManager::pinchTouch()
{
    const int count = Input::touchCount();
    if (pinchState == PinchState::None) {
        currentPinch = Pinch::None;
        if (count >= 2) {
            // The first frame only records the starting distance; a delta needs a second
            // measurement.
            pinchDistance = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
            pinchState = PinchState::Move;
            currentPinch = Pinch::Idle;
            pinchDeltaDistance = 0.0f;
        }
        return;
    }
    // currentPinch keeps its last value for this frame; the None branch above clears it on the
    // next Update.
    if (count < 2) {
        pinchDeltaDistance = 0.0f;
        pinchState = PinchState::None;
        return;
    }
    const float distance = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    const float delta = pinchDistance - distance;
    pinchDeltaDistance = delta;
    // Moves the reference along each frame, so the limits apply to the change per frame and not to
    // the total since the pinch began.
    pinchDistance = distance;
    _PinchPhaseFrom(delta);
}

void InputManager::pinchMouse()
{
    const bool engaged = Input::GetKey(Engine::Input::Key::LeftShift) && touchCount() == 1;
    if (pinchState == PinchState::None) {
        currentPinch = Pinch::None;
        if (engaged) {
            // The mouse height plays the part of the finger distance. Unlike the touch version,
            // the phase stays None on this first frame.
            pinchDistance = Input::mousePosition().y;
            pinchDeltaDistance = 0.0f;
            pinchState = PinchState::Move;
        }
        return;
    }
    if (!engaged) {
        pinchDeltaDistance = 0.0f;
        pinchDistance = 0.0f;
        pinchState = PinchState::None;
        return;
    }
    const float y = Input::mousePosition().y;
    // Moving the mouse up gives a negative delta and so In, the same sign as fingers moving apart.
    const float delta = pinchDistance - y;
    pinchDeltaDistance = delta;
    pinchDistance = y;
    _PinchPhaseFrom(delta);
}

} // namespace Client::Framework
