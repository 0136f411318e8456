/*
 * Replaces the window's Motif hints, so that a manager that honours them offers closing but no
 * moving, resizing, minimising or maximising, and does nothing where there is no X connection.
 */
#include "desktop/unmovable.h"

#include "x11_connection.h"

#include <array>

namespace tremolanda {

namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t hintsFunctions = 1U << 0;
constexpr std::uint32_t hintsDecorations = 1U << 1;
constexpr std::uint32_t functionClose = 1U << 5;
constexpr std::uint32_t decorationBorder = 1U << 1;
constexpr std::uint32_t decorationTitle = 1U << 3;
constexpr std::uint32_t decorationMenu = 1U << 4;

}  // namespace

void forbidMoving(QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t atom = x11::atom(connection, "_MOTIF_WM_HINTS");
    // The first word, 1 | 2 = 3, makes the next two count: 32 for closing alone, and 2 | 8 | 16 =
    // 26 for the frame.
    const std::array<std::uint32_t, 5> hints{hintsFunctions | hintsDecorations, functionClose,
                                             decorationBorder | decorationTitle | decorationMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

}  // namespace tremolanda
