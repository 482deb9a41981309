#pragma once

// Runs the body of an exported host function so that nothing it throws reaches the plug-in: a
// real host is C, and an exception that unwound into the plug-in's frames would end the process.
// What was thrown gives the function's "nothing": null, 0 or false (or no value at all).
namespace hostkit {

template <typename Body>
auto NothingOnThrow(Body&& body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    try {
        return body();
    } catch (...) {
        return Result();
    }
}

}  // namespace hostkit
