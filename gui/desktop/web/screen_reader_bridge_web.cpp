#include "desktop/screen_reader_bridge.h"

#include "desktop/web/page_mirror.h"

#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace tremolanda {
namespace {

// Qt hands every accessibility event to its bridges, whether or not a screen reader asked.
class PageBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface* /*application*/) override { mirror_.start(); }
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { mirror_.changed(*event); }

private:
    PageMirror mirror_;
};

}  // namespace

// Qt finds its bridges as plugins; this one is built in.
class PageBridgePlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "page_bridge.json")

public:
    // Qt keeps the bridge until the application goes, and deletes it then.
    QAccessibleBridge* create(const QString& /*key*/) override { return new PageBridge; }
};

}  // namespace tremolanda

// Made by moc for a plugin built in.
const QStaticPlugin qt_static_plugin_PageBridgePlugin();

namespace tremolanda {

void bridgeToScreenReaders() { qRegisterStaticPluginFunction(qt_static_plugin_PageBridgePlugin()); }

}  // namespace tremolanda

#include "screen_reader_bridge_web.moc"
