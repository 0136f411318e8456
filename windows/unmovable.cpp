/*
 * On X11, replaces the window's Motif hints so that closing is the only function requested; on
 * other platforms, or without a connection or atom reply, it leaves the window as it is.
 */
#include "unmovable.h"

#include <QGuiApplication>

#ifdef TREMOLANDA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace tremolanda {

#ifdef TREMOLANDA_HAVE_XCB
namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t hintsFunctions = 1U << 0;
constexpr std::uint32_t hintsDecorations = 1U << 1;
constexpr std::uint32_t functionClose = 1U << 5;
constexpr std::uint32_t decorationBorder = 1U << 1;
constexpr std::uint32_t decorationTitle = 1U << 3;
constexpr std::uint32_t decorationMenu = 1U << 4;
constexpr char hintsAtomName[] = "_MOTIF_WM_HINTS";

}  // namespace

void forbidMoving(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    // The 0 asks the server to create the atom if it does not exist yet.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, std::strlen(hintsAtomName), hintsAtomName);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);  // xcb hands out malloc'd replies

    // Flags, functions, decorations, input mode and status, in that order: here 3, 32, 26, 0, 0.
    // The flags mark only the functions and decorations as set, so the last two go unused.
    const std::array<std::uint32_t, 5> hints{hintsFunctions | hintsDecorations, functionClose,
                                             decorationBorder | decorationTitle | decorationMenu, 0, 0};
    // Replacing overwrites the whole property, so the decorations must be stated again along with
    // the functions.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb buffers requests; without the flush the change could wait unsent.
    xcb_flush(connection);
}
#else
void forbidMoving(QWidget&) {}
#endif

}  // namespace tremolanda
