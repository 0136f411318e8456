#include "desktop/web/page_mirror.h"

#include <QApplication>
#include <QTimer>

#include <emscripten/bind.h>

#include <array>
#include <string>

namespace tremolanda {
namespace {

using emscripten::val;

// Kept out of sight and out of the layout: screen readers read it, the canvas stays where it is.
constexpr const char* hiddenStyle
    = "position:absolute;left:0;top:0;width:1px;height:1px;margin:-1px;padding:0;"
      "border:0;overflow:hidden;clip:rect(0 0 0 0);clip-path:inset(50%);"
      "white-space:nowrap;pointer-events:none";
constexpr const char* idAttribute = "data-tremolanda-id";
// Old news goes once this many announcements have come after it.
constexpr int keptNews = 10;

enum class Content { Children, Text, Value };

// How each of the model's roles is written in HTML: the element, its ARIA role, the action a
// screen reader's click runs, whether it carries its name as a label, and what it holds.
struct Kind {
    QAccessible::Role role;
    const char* tag;
    const char* ariaRole;
    const QString& (*action)();
    bool labelled;
    Content content;
};

constexpr std::array<Kind, 11> kinds{{
    {QAccessible::CheckBox, "div", "checkbox", &QAccessibleActionInterface::toggleAction, true,
     Content::Text},
    {QAccessible::PushButton, "div", "button", &QAccessibleActionInterface::pressAction, true, Content::Text},
    {QAccessible::Button, "div", "button", &QAccessibleActionInterface::pressAction, true, Content::Text},
    {QAccessible::StaticText, "span", "", nullptr, false, Content::Text},
    // Plain text: the live region speaks each one shown anew. ARIA's notifying roles are live
    // regions of their own, whose words a reader would take for the live region's repeat.
    {QAccessible::Notification, "p", "", nullptr, false, Content::Text},
    {QAccessible::Graphic, "div", "img", nullptr, true, Content::Children},
    {QAccessible::Dialog, "div", "dialog", nullptr, true, Content::Children},
    {QAccessible::Window, "div", "dialog", nullptr, true, Content::Children},
    {QAccessible::Grouping, "div", "group", nullptr, true, Content::Children},
    // A window that is no dialog, as the title window.
    {QAccessible::Client, "div", "group", nullptr, true, Content::Children},
    // A frame around controls.
    {QAccessible::Border, "div", "group", nullptr, true, Content::Children},
}};
constexpr Kind container{QAccessible::NoRole, "div", "", nullptr, false, Content::Children};
// A text that has a value, as the error count: a read-only text box showing it.
constexpr Kind valueDisplay{QAccessible::NoRole, "input", "", nullptr, true, Content::Value};

const Kind& kindOf(QAccessibleInterface& node)
{
    if (node.valueInterface() != nullptr) {
        return valueDisplay;
    }
    const QAccessible::Role role = node.role();
    for (const Kind& kind : kinds) {
        if (kind.role == role) {
            return kind;
        }
    }
    return container;
}

QString valueOf(QAccessibleInterface& node)
{
    return node.valueInterface() != nullptr ? node.valueInterface()->currentValue().toString() : QString();
}

// Shown with every container up to its window: news from a hidden window is none.
bool shown(QAccessibleInterface* node)
{
    if (node == nullptr) {
        return false;
    }
    for (; node != nullptr; node = node->parent()) {
        if (!node->isValid() || node->state().invisible) {
            return false;
        }
    }
    return true;
}

val text(const QString& string) { return val(string.toStdString()); }

val document() { return val::global("document"); }

// A screen reader's click on a mirrored control, or Enter or Space while it has the focus: the
// control's own action, once, as on the desktop.
void activated(val event)
{
    if (event["type"].as<std::string>() == "keydown") {
        const std::string key = event["key"].as<std::string>();
        if (key != "Enter" && key != " ") {
            return;
        }
        event.call<void>("preventDefault");
    }
    const val node = event["target"].call<val>("closest", std::string("[") + idAttribute + "]");
    if (node.isNull()) {
        return;
    }
    const auto id = static_cast<QAccessible::Id>(
        std::stoul(node.call<std::string>("getAttribute", std::string(idAttribute))));
    QAccessibleInterface* control = QAccessible::accessibleInterface(id);
    if (control == nullptr || control->actionInterface() == nullptr) {
        return;
    }
    const Kind& kind = kindOf(*control);
    if (kind.action == nullptr || !control->actionInterface()->actionNames().contains(kind.action())) {
        return;
    }
    // The pupil has acted: what was announced before is old news.
    event["currentTarget"]
        .call<val>("querySelector", std::string("[role=log]"))
        .call<void>("replaceChildren");
    control->actionInterface()->doAction(kind.action());
}

}  // namespace

void PageMirror::start() { scheduleSync(); }

void PageMirror::changed(QAccessibleEvent& event)
{
    QAccessibleInterface* source = event.accessibleInterface();
    if (source != nullptr && source->isValid()) {
        const QAccessible::Id id = QAccessible::uniqueId(source);
        if (event.type() == QAccessible::ObjectShow && source->role() == QAccessible::Notification) {
            const QString words = source->text(QAccessible::Name);
            if (!words.isEmpty()) {
                pendingNews_.push_back({id, words});
            }
        } else if (event.type() == QAccessible::ValueChanged) {
            const QString value = valueOf(*source);
            if (!value.isEmpty()) {
                pendingNews_.push_back({id, source->text(QAccessible::Name) + QStringLiteral(": ") + value});
            }
        }
    }
    scheduleSync();
}

// Qt reports a change while it is still being made; the page is written once it is done.
void PageMirror::scheduleSync()
{
    if (syncPending_) {
        return;
    }
    syncPending_ = true;
    QTimer::singleShot(0, [this] { sync(); });
}

bool PageMirror::attach()
{
    if (!windows_.isUndefined()) {
        return true;
    }
    const val containers = val::module_property("qtContainerElements");
    if (containers.isUndefined() || containers["length"].as<int>() == 0) {
        return false;
    }
    const val screen = containers[0];
    canvas_ = screen.call<val>("querySelector", std::string("canvas"));
    if (canvas_.isNull()) {
        return false;
    }
    // Qt makes its canvas editable for the clipboard, which the program never uses; a reader
    // would call it a text field. It keeps the keys: it takes the focus as before.
    canvas_.call<void>("setAttribute", std::string("tabindex"), std::string("0"));
    canvas_.call<void>("removeAttribute", std::string("contenteditable"));
    canvas_.call<void>("setAttribute", std::string("role"), std::string("application"));

    const val mirror = document().call<val>("createElement", std::string("div"));
    mirror.call<void>("setAttribute", std::string("style"), std::string(hiddenStyle));
    windows_ = document().call<val>("createElement", std::string("div"));
    news_ = document().call<val>("createElement", std::string("div"));
    news_.call<void>("setAttribute", std::string("role"), std::string("log"));
    news_.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    mirror.call<void>("append", windows_, news_);
    for (const char* type : {"click", "keydown"}) {
        mirror.call<void>("addEventListener", std::string(type),
                          val::module_property("tremolandaMirrorActivated"));
    }
    screen.call<void>("appendChild", mirror);
    return true;
}

void PageMirror::sync()
{
    syncPending_ = false;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    if (root == nullptr || !attach()) {
        return;
    }
    announce();
    for (auto& [id, written] : written_) {
        written.seen = false;
    }
    writeChildren(*root, windows_);
    for (auto at = written_.begin(); at != written_.end();) {
        if (at->second.seen) {
            ++at;
        } else {
            // A control that goes with the focus hands the keys back to the canvas.
            if (document()["activeElement"].strictlyEquals(at->second.element)) {
                canvas_.call<void>("focus");
            }
            at->second.element.call<void>("remove");
            at = written_.erase(at);
        }
    }
    nameCanvas(*root);
}

void PageMirror::writeChildren(QAccessibleInterface& parent, val& into)
{
    int position = 0;
    for (int index = 0; index < parent.childCount(); ++index) {
        QAccessibleInterface* child = parent.child(index);
        if (child == nullptr || !child->isValid()) {
            continue;
        }
        val& element = write(*child);
        const val there = into["children"][position];
        if (there.isUndefined()) {
            into.call<void>("appendChild", element);
        } else if (!there.strictlyEquals(element)) {
            into.call<void>("insertBefore", element, there);
        }
        ++position;
        // What a hidden control holds is not read; it is written out when the control shows.
        if (!child->state().invisible && kindOf(*child).content == Content::Children) {
            writeChildren(*child, element);
        }
    }
}

val& PageMirror::write(QAccessibleInterface& node)
{
    const QAccessible::Id id = QAccessible::uniqueId(&node);
    Written& written = written_[id];
    written.seen = true;
    const Kind& kind = kindOf(node);
    const QString tag = QString::fromLatin1(kind.tag);
    if (written.tag != tag) {
        if (!written.element.isUndefined()) {
            written.element.call<void>("remove");
        }
        written.element = document().call<val>("createElement", std::string(kind.tag));
        written.element.call<void>("setAttribute", std::string(idAttribute), std::to_string(id));
        // A reader may move the focus to a control it reads, but Tab keeps to the canvas.
        if (kind.action != nullptr) {
            written.element.set("tabIndex", -1);
        }
        if (kind.content == Content::Value) {
            written.element.set("type", std::string("text"));
            written.element.set("readOnly", true);
            written.element.set("tabIndex", -1);
        }
        written = Written{written.element, tag, {}, {}, true};
    }

    const QAccessible::State state = node.state();
    const QString name = node.text(QAccessible::Name);
    std::map<QString, QString> wanted;  // a null value: no such attribute
    wanted[QStringLiteral("role")] = *kind.ariaRole != '\0' ? QString::fromLatin1(kind.ariaRole) : QString();
    wanted[QStringLiteral("aria-label")] = kind.labelled && !name.isEmpty() ? name : QString();
    const QString description = node.text(QAccessible::Description);
    wanted[QStringLiteral("aria-description")] = description.isEmpty() ? QString() : description;
    wanted[QStringLiteral("hidden")] = state.invisible ? QStringLiteral("") : QString();
    wanted[QStringLiteral("aria-disabled")]
        = kind.action != nullptr && state.disabled ? QStringLiteral("true") : QString();
    if (state.checkable) {
        wanted[QStringLiteral("aria-checked")] = state.checkStateMixed ? QStringLiteral("mixed")
            : state.checked                                            ? QStringLiteral("true")
                                                                       : QStringLiteral("false");
    }
    for (const auto& [attribute, value] : written.attributes) {
        if (!wanted.contains(attribute)) {
            wanted[attribute] = QString();
        }
    }
    for (const auto& [attribute, value] : wanted) {
        const auto before = written.attributes.find(attribute);
        const bool had = before != written.attributes.end();
        if (value.isNull() && had) {
            written.element.call<void>("removeAttribute", text(attribute));
            written.attributes.erase(before);
        } else if (!value.isNull() && (!had || before->second != value)) {
            written.element.call<void>("setAttribute", text(attribute), text(value));
            written.attributes[attribute] = value;
        }
    }

    // A control hidden with the focus hands the keys back to the canvas.
    if (state.invisible && document()["activeElement"].strictlyEquals(written.element)) {
        canvas_.call<void>("focus");
    }

    const QString content = kind.content == Content::Value ? valueOf(node)
        : kind.content == Content::Text                    ? name
                                                           : QString();
    if (kind.content != Content::Children && content != written.text) {
        written.element.set(kind.content == Content::Value ? "value" : "textContent", text(content));
        written.text = content;
    }
    return written.element;
}

// The canvas is named by the window it shows, as the model names that window.
void PageMirror::nameCanvas(QAccessibleInterface& root)
{
    QString name;
    for (int index = 0; index < root.childCount() && name.isEmpty(); ++index) {
        QAccessibleInterface* window = root.child(index);
        if (window != nullptr && window->isValid() && !window->state().invisible) {
            name = window->text(QAccessible::Name);
        }
    }
    if (name != canvasName_) {
        canvas_.call<void>("setAttribute", std::string("aria-label"), text(name));
        canvasName_ = name;
    }
}

void PageMirror::announce()
{
    for (const News& news : pendingNews_) {
        if (!shown(QAccessible::accessibleInterface(news.source))) {
            continue;
        }
        val line = document().call<val>("createElement", std::string("p"));
        line.set("textContent", text(news.text));
        news_.call<void>("appendChild", line);
    }
    pendingNews_.clear();
    while (news_["childElementCount"].as<int>() > keptNews) {
        news_["firstElementChild"].call<void>("remove");
    }
}

}  // namespace tremolanda

EMSCRIPTEN_BINDINGS(tremolanda_page_mirror)
{
    emscripten::function("tremolandaMirrorActivated", &tremolanda::activated);
}
