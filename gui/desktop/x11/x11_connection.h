#pragma once

// What the X11 files share: the application's connection and its properties.
#include <xcb/xcb.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tremolanda::x11 {

// The running application's X connection; nullptr on any other platform.
xcb_connection_t* connection();
xcb_window_t rootWindow(xcb_connection_t* connection);
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name);
// A property of 32-bit items (cardinals, atoms, windows); empty where it is not set.
std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name);
// A client message to the root window, as the window manager expects requests about a window.
void askWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                      const std::vector<std::uint32_t>& data);
// The property change that an event from the X server tells of; nullptr for any other event.
const xcb_property_notify_event_t* propertyChange(const void* event);

}  // namespace tremolanda::x11
