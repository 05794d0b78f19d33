/*
 * Plays tweens and callbacks on one timeline. Building places each item at a start time and grows
 * the total; it is refused once the sequence has started or sits in another. In play, _Render
 * compares the wanted cycle and time with those shown last and passes the spans between them to
 * _Advance, which moves the tweens and fires the callbacks. _Rewind returns to time 0 and forgets
 * the shown cycle.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

Sequence::Sequence()
{
    // A linear curve keeps progress proportional to timeline seconds; another would speed up and
    // slow down the items inside.
    SetEase(Ease::Type::Linear);
}

bool Sequence::_CanBuild(const char* what) const
{
    if (parent) {
        Log::Warning(std::string("Sequence.") + what + ": a sequence can't be changed once placed in another");
        return false;
    }
    if (started || elapsed() > 0.0f) {
        Log::Warning(std::string("Sequence.") + what + ": a sequence can't be changed once it has started");
        return false;
    }
    return true;
}

bool Sequence::_Adopt(Tween& tween)
{
    if (&tween == this || tween.parent || tween.killed || tween.started) {
        Log::Warning("Sequence: only a fresh tween that is not in another sequence can be placed in one");
        return false;
    }
    if (tween.loops() < 0) {
        Log::Warning("Sequence: a tween that loops forever plays one cycle inside a sequence");
    }
    tween.parent = this;
    return true;
}

// Records the start that a later Join reuses. Appending 2 s, joining 3 s and appending 1 s gives
// starts 0, 0 and 3 and a total of 4.
void Sequence::_Place(float seconds, Tween& tween)
{
    const float start = std::max(0.0f, seconds);
    items.push_back(Item{start, tween.shared_from_this(), {}});
    lastStart = start;
    total = std::max(total, start + tween.FullDuration());
}

Sequence& Sequence::Append(Tween& tween)
{
    // _CanBuild comes first, so a refused call leaves the tween unadopted and free for use
    // elsewhere.
    if (_CanBuild("Append") && _Adopt(tween)) {
        _Place(total, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    if (_CanBuild("Join") && _Adopt(tween)) {
        _Place(lastStart, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween)
{
    if (_CanBuild("Insert") && _Adopt(tween)) {
        _Place(seconds, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (_CanBuild("AppendInterval")) {
        // lastStart is left alone, so a Join after the interval still lines up with the last
        // tween.
        total += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(total, std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback)
{
    if (_CanBuild("InsertCallback")) {
        const float at = std::max(0.0f, seconds);
        items.push_back(Item{at, nullptr, std::move(callback)});
        total = std::max(total, at);
    }
    return *this;
}

// Moves the items from one time to another. The span includes its end but not its beginning,
// unless inclusiveFrom is set on a forward move. A callback at 2 thus fires on the step from 1 to
// 2, but not again from 2 to 3.
void Sequence::_Advance(float from, float to, bool inclusiveFrom, bool fireCallbacks)
{
    if (from == to && !inclusiveFrom) {
        return;
    }
    // Index loops: a callback may append to other sequences or start tweens,
    // but this one is frozen once started.
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.tween && !item.tween->linkAlive()) {
                // Its object is gone; the rest of the timeline plays on.
                continue;
            }
            if (item.tween) {
                const float end = item.start + item.tween->FullDuration();
                // A tween that ended before the span is not touched, so it can't overwrite a later
                // one on the same property. One lasting from 1 to 3 gets 2, its exact end, on a
                // step from 2.5 to 4.
                if (item.start <= to && (end > from || (inclusiveFrom && end >= from))) {
                    item.tween->_Goto(static_cast<double>(std::min(to, end) - item.start));
                }
            } else if (fireCallbacks && item.start <= to
                && (item.start > from || (inclusiveFrom && item.start >= from))) {
                if (item.callback) {
                    item.callback();
                }
            }
        }
        return;
    }
    for (size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (item.tween && !item.tween->linkAlive()) {
            continue;
        }
        if (item.tween) {
            const float end = item.start + item.tween->FullDuration();
            if (end >= to && item.start < from) {
                // Below its start the tween goes back to its start values.
                item.tween->_Goto(static_cast<double>(std::min(to, end) - item.start));
            }
        } else if (fireCallbacks && item.start >= to && item.start < from) {
            if (item.callback) {
                item.callback();
            }
        }
    }
}

void Sequence::_Render(int cycle, float t)
{
    const bool yoyo = loopType == LoopType::Yoyo;
    const float time = t * total;
    if (renderedCycle < 0) {
        _Advance(0.0f, time, true, true);
    } else if (cycle == renderedCycle) {
        _Advance(renderedTime, time, false, true);
    } else if (cycle > renderedCycle) {
        // Finish the cycle shown last; cycles skipped in one jump end where
        // the new one begins, so only the last one matters.
        const float endOfShown = (yoyo && renderedCycle % 2 == 1) ? 0.0f : total;
        _Advance(renderedTime, endOfShown, false, true);
        const bool backwards = yoyo && cycle % 2 == 1;
        const float startOfNew = backwards ? total : 0.0f;
        if (endOfShown != startOfNew) {
            // A restart jumps from the end to 0 with callbacks silent; a yoyo turn into the next
            // cycle needs no jump, as both cycles meet at the same time.
            _Advance(endOfShown, startOfNew, false, false);
        }
        // A forward cycle includes its beginning, so callbacks at 0 fire again on each such pass.
        _Advance(startOfNew, time, !backwards, true);
    } else {
        // For an earlier cycle the timeline goes back silently, then replays from 0 with
        // callbacks.
        _Advance(renderedTime, 0.0f, false, false);
        _Advance(0.0f, time, true, true);
    }
    renderedCycle = cycle;
    renderedTime = time;
}

void Sequence::_Rewind()
{
    if (renderedCycle < 0) {
        return;
    }
    // Back to time 0 in reverse order, so the earliest tween of a property
    // leaves its start value; the next pass takes what sits at 0 again.
    _Advance(renderedTime, 0.0f, false, false);
    // A negative cycle marks that nothing is shown, so the next _Render includes the items at time
    // 0.
    renderedCycle = -1;
    renderedTime = 0.0f;
}

} // namespace Engine
