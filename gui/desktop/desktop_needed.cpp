#include "desktop_needed.h"

#include <QDebug>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tremolanda {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

// A message handler is a plain function, so what it holds must outlive any one call.
struct StartMessages {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

StartMessages& startMessages()
{
    static StartMessages messages;
    return messages;
}

void holdBack(QtMsgType type, const QMessageLogContext& /*unused*/, const QString& message)
{
    if (type == QtFatalMsg) {
        // While the toolkit starts, only a platform it cannot open is fatal.
        std::fputs("tremolanda: needs a graphical desktop, and no display could be opened\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    startMessages().held.push_back({type, message});
}

void passOn(const HeldMessage& message)
{
    switch (message.type) {
    case QtDebugMsg: qDebug().noquote() << message.text; break;
    case QtInfoMsg: qInfo().noquote() << message.text; break;
    case QtWarningMsg: qWarning().noquote() << message.text; break;
    case QtCriticalMsg:
    case QtFatalMsg: qCritical().noquote() << message.text; break;
    }
}

}  // namespace

DesktopNeeded::DesktopNeeded() { startMessages().previous = qInstallMessageHandler(holdBack); }

DesktopNeeded::~DesktopNeeded() { started(); }

void DesktopNeeded::started()
{
    StartMessages& messages = startMessages();
    if (qInstallMessageHandler(messages.previous) != holdBack) {
        return;
    }
    for (const HeldMessage& message : std::exchange(messages.held, {})) {
        passOn(message);
    }
}

}  // namespace tremolanda
