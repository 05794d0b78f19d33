/*
 * Carries each queued request to the dialog of its kind and brings the answer back to the caller.
 * Update takes one request off the queue, and _Open picks the dialog by type, marks it current and
 * hands it closures that report the answer. Those closures clear the current dialog, which is what
 * lets Update go on to the next request. The kinds answer at different moments: OK once the dialog
 * has closed, yes/no when the Hide started by a button completes, input as soon as a button is
 * pressed.
 */
#include "framework/ui/dialog/DialogManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace Client::Framework {

// The overload is chosen by the callback's type and fills that one callback, leaving the other two
// default. The type passed must therefore match the overload, because _Open and
// _AnswerWithoutDialog pick the callback by type alone.
DialogManager::DialogWork::DialogWork(DialogType type_, std::string title_, std::string message_, Callback callBack_)
    : type(type_)
    , title(std::move(title_))
    , message(std::move(message_))
    , callBack(std::move(callBack_))
{
}

DialogManager::DialogWork::DialogWork(
    DialogType type_, std::string title_, std::string message_, SelectedCallback selectedCallback_)
    : type(type_)
    , title(std::move(title_))
    , message(std::move(message_))
    , selectedCallback(std::move(selectedCallback_))
{
}

DialogManager::DialogWork::DialogWork(
    DialogType type_, std::string title_, std::string message_, InputCallback inputCallback_)
    : type(type_)
    , title(std::move(title_))
    , message(std::move(message_))
    , inputCallback(std::move(inputCallback_))
{
}

void DialogManager::ShowOkDialog(const std::string& title, const std::string& message, Callback onClicked)
{
    dialogList.emplace_back(DialogType::Ok, title, message, std::move(onClicked));
}

void DialogManager::ShowYesNoDialog(const std::string& title, const std::string& message, SelectedCallback onClicked)
{
    dialogList.emplace_back(DialogType::YesNo, title, message, std::move(onClicked));
}

void DialogManager::ShowInputDialog(const std::string& title, const std::string& defaultText, InputCallback onClicked)
{
    dialogList.emplace_back(DialogType::Input, title, defaultText, std::move(onClicked));
}

bool DialogManager::IsActive(bool /*menuCheck*/) const
{
    return static_cast<bool>(_currentDialog);
}

void DialogManager::Update()
{
    if (_currentDialog || dialogList.empty()) {
        return;
    }
    // Leaves the queue before it is opened: when the scene lacks the dialog, _Open runs the
    // caller's callback at once, and that callback may add to the same queue.
    DialogWork work = std::move(dialogList.front());
    dialogList.pop_front();
    _Open(std::move(work));
}

namespace {

// The answer of a request that has no dialog to show it: the caller still
// hears back, with the "no" value.
void _AnswerWithoutDialog(const DialogManager::DialogWork& work, const char* kind)
{
    Engine::Log::Error(std::string("DialogManager: this scene has no ") + kind + " dialog; [" + work.title
        + "] is answered without being shown");
    // An OK request has no value to report, so its callback runs just as after a real click; the
    // other two get 0, and input an empty text as well.
    switch (work.type) {
    case DialogManager::DialogType::Ok:
        work.callBack();
        break;
    case DialogManager::DialogType::YesNo:
        work.selectedCallback(static_cast<int>(DialogManager::Result::No));
        break;
    case DialogManager::DialogType::Input:
        work.inputCallback(static_cast<int>(DialogManager::Result::No), "");
        break;
    }
}

} // namespace

void DialogManager::_Open(DialogWork work)
{
    // One answer per request, however often its buttons are pressed before
    // the dialog has gone. Every step is bound to the manager: a scene that
    // ends with a dialog open answers nobody.
    auto answered = std::make_shared<bool>(false);

    switch (work.type) {
    case DialogType::Ok: {
        TextDialog* target = okDialog.Get();
        if (!target) {
            _AnswerWithoutDialog(work, "OK");
            return;
        }
        // Set before Show so that Update holds back the next request. The path without a dialog
        // returns earlier and never sets it, so the queue moves on at the next Update.
        _currentDialog = target;
        // The answer travels as the dialog's closed callback. Only work.callBack is moved from
        // here, so the title and message passed in the same call stay intact.
        target->Show(
            work.title, work.message, Engine::Bind(this, [this, answered, callBack = std::move(work.callBack)] {
                if (*answered) {
                    return;
                }
                *answered = true;
                // Inside the caller's callback IsActive() is already false.
                _currentDialog.Reset();
                callBack();
            }));
        break;
    }
    case DialogType::YesNo: {
        YesNoDialog* target = yesNoDialog.Get();
        if (!target) {
            _AnswerWithoutDialog(work, "yes/no");
            return;
        }
        _currentDialog = target;
        Engine::Ref<YesNoDialog> dialogRef(target);
        // Both button closures need the one callback, so they share it through a pointer instead
        // of each taking it.
        auto selected = std::make_shared<SelectedCallback>(std::move(work.selectedCallback));
        // Builds the closure for one button. Pressing Yes hides the dialog, and the completion of
        // that Hide calls the caller with 1. The flag is tested at the press and again on
        // completion, since several presses can each start a Hide before the first answer.
        auto answerWith = [this, answered, dialogRef, selected](Result result) {
            return Callback(Engine::Bind(this, [this, answered, dialogRef, selected, result] {
                YesNoDialog* shown = dialogRef.Get();
                if (*answered || !shown) {
                    return;
                }
                shown->Hide(Engine::Bind(this, [this, answered, selected, result] {
                    if (*answered) {
                        return;
                    }
                    *answered = true;
                    _currentDialog.Reset();
                    (*selected)(static_cast<int>(result));
                }));
            }));
        };
        target->Show(work.title, work.message, answerWith(Result::Yes), answerWith(Result::No));
        break;
    }
    case DialogType::Input: {
        InputTextDialog* target = inputDialog.Get();
        if (!target) {
            _AnswerWithoutDialog(work, "input");
            return;
        }
        _currentDialog = target;
        auto input = std::make_shared<InputCallback>(std::move(work.inputCallback));
        auto finish = [this, answered, input](Result result, const std::string& text) {
            if (*answered) {
                return;
            }
            *answered = true;
            _currentDialog.Reset();
            (*input)(static_cast<int>(result), text);
        };
        target->SetTitle(work.title);
        target->SetDefaultText(work.message);
        // Has to be set for each request: the null cancel argument of the Show below leaves the
        // stored callback as it is, so a cancel would otherwise reach the previous request's
        // closure.
        target->onClickedNoButton = {this, [finish] { finish(Result::No, ""); }};
        target->Show(work.message, {this, [finish](const std::string& text) { finish(Result::Yes, text); }}, nullptr);
        break;
    }
    }
}

} // namespace Client::Framework
