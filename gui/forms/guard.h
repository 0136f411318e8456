#pragma once

#include <exception>
#include <string_view>

namespace tremolanda {

// Writes the one line that tells why a click handler stopped.
void reportStoppedHandler(std::string_view handler, std::string_view reason) noexcept;

// Runs one click handler so that no exception reaches Qt's event loop: a failure stops the
// handler where it happened, leaves what was done so far, and the window stays usable.
template <class Handler> void guarded(std::string_view name, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& failure) {
        reportStoppedHandler(name, failure.what());
    } catch (...) {
        reportStoppedHandler(name, "unknown exception");
    }
}

}  // namespace tremolanda
