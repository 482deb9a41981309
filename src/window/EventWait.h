#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/ui/Errors.h"
#include "platform/ui/Form.h"

// A wait inside one of the form's events: a box that another window owns, a shell call. The
// form stays open to a close meanwhile, and the wait's message loop may free it; the event then
// goes no further than the wait (the framework ends an EAbort silently), so that it touches
// nothing that was freed.
template <class Wait>
decltype(auto) WaitInEventOf(const TForm& form, Wait&& wait) {
    const std::weak_ptr<void> alive = form.Lifetime();
    const auto goOn = [&alive] {
        if (alive.expired()) {
            throw EAbort();
        }
    };
    if constexpr (std::is_void_v<std::invoke_result_t<Wait>>) {
        std::forward<Wait>(wait)();
        goOn();
    } else {
        auto result = std::forward<Wait>(wait)();
        goOn();
        return result;
    }
}
