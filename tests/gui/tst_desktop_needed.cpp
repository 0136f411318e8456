// What Qt writes while it starts is held back, so that a missing display stays one plain line;
// once a display has opened, every held message goes out, with its own kind, in its order.
#include "desktop/desktop_needed.h"

#include <QtTest>

#include <utility>
#include <vector>

using namespace tremolanda;

namespace {

using Message = std::pair<QtMsgType, QString>;

// Whatever reaches the handler that was in place before the guard: the program's output.
std::vector<Message>& delivered()
{
    static std::vector<Message> messages;
    return messages;
}

void deliver(QtMsgType type, const QMessageLogContext& /*unused*/, const QString& text)
{
    delivered().emplace_back(type, text);
}

void write(const Message& message)
{
    const QByteArray text = message.second.toUtf8();
    switch (message.first) {
    case QtDebugMsg: qDebug("%s", text.constData()); break;
    case QtInfoMsg: qInfo("%s", text.constData()); break;
    case QtWarningMsg: qWarning("%s", text.constData()); break;
    case QtCriticalMsg: qCritical("%s", text.constData()); break;
    case QtFatalMsg: break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Message>)

class DesktopNeededTest : public QObject {
    Q_OBJECT

private slots:
    void heldMessagesPassOn_data();
    void heldMessagesPassOn();
};

void DesktopNeededTest::heldMessagesPassOn_data()
{
    QTest::addColumn<std::vector<Message>>("messages");
    QTest::addColumn<bool>("displayOpens");  // else the guard ends with no word from the toolkit

    const Message warning{QtWarningMsg, QStringLiteral("qt.qpa.xcb: XKeyboard extension not present")};
    const Message critical{QtCriticalMsg, QStringLiteral("QFont: a face could not be opened")};
    const Message info{QtInfoMsg, QStringLiteral("a note")};
    const Message debug{QtDebugMsg, QStringLiteral("a debugging line")};
    QTest::addRow("a warning") << std::vector{warning} << true;
    QTest::addRow("a critical message") << std::vector{critical} << true;
    QTest::addRow("every kind, in the order written")
        << std::vector{critical, warning, info, debug, warning} << true;
    QTest::addRow("warnings and criticals when the guard ends") << std::vector{warning, critical} << false;
}

void DesktopNeededTest::heldMessagesPassOn()
{
    QFETCH(std::vector<Message>, messages);
    QFETCH(bool, displayOpens);
    delivered().clear();
    const QtMessageHandler before = qInstallMessageHandler(deliver);
    bool heldBack = false;
    {
        DesktopNeeded guard;
        for (const Message& message : messages) {
            write(message);
        }
        heldBack = delivered().empty();
        if (displayOpens) {
            guard.started();
        }
    }
    write({QtWarningMsg, QStringLiteral("after the start")});
    qInstallMessageHandler(before);

    QVERIFY2(heldBack, "a message went out while the toolkit was still starting");
    std::vector<Message> expected = messages;
    expected.emplace_back(QtWarningMsg, QStringLiteral("after the start"));
    QCOMPARE(delivered().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(delivered()[i].second, expected[i].second);
        QCOMPARE(delivered()[i].first, expected[i].first);
    }
}

QTEST_MAIN(DesktopNeededTest)
#include "tst_desktop_needed.moc"
