#pragma once

#include <utility>

#include "hostapi/WindowWork.h"
#include "platform/ui/Form.h"

// A wait inside one of the form's events: a box that another window owns, a shell call. The
// form stays open to a close meanwhile, and the wait's message loop may free it; the event then
// goes no further than the wait (the framework ends an EAbort silently), so that it touches
// nothing that was freed.
template <class Wait>
decltype(auto) WaitInEventOf(const TForm& form, Wait&& wait) {
    const WindowWork work(form);
    return CallAndCheckWindowWork(std::forward<Wait>(wait));
}
