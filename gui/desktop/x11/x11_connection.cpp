/*
 * Wraps the few xcb calls needed to read window properties, recognise their changes and send
 * requests to the window manager. The connection is Qt's own, so callers borrow it and must not
 * close it. Reading an atom or a property waits for the server's reply, while a request to the
 * manager is sent without waiting for an answer.
 */
#include "x11_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tremolanda::x11 {
namespace {

// xcb hands out malloc'd replies.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

}  // namespace

xcb_connection_t* connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    // The root of the first screen the server lists.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    // The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    constexpr std::uint32_t mostItems = 1U << 20;  // a window icon at 256 px is 64 Ki items
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, mostItems),
        nullptr));
    // An unset property has format 0 and ends here, as do 8-bit and 16-bit ones, which would be
    // misread as 32-bit items.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: four frame sides are 16 bytes, so 4 items. They are copied before
    // the reply is freed.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

void askWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                      const std::vector<std::uint32_t>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // A message carries five items: shorter data leaves the rest zero, longer data is cut.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), std::begin(message.data.data32));
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

const xcb_property_notify_event_t* propertyChange(const void* event)
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    // The top bit marks events sent by another client, and is masked off so that those match too.
    if ((generic->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return nullptr;
    }
    return reinterpret_cast<const xcb_property_notify_event_t*>(generic);
}

}  // namespace tremolanda::x11
