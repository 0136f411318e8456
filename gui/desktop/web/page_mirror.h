#pragma once

#include <QAccessible>
#include <QString>

#include <emscripten/val.h>

#include <map>
#include <vector>

namespace tremolanda {

// The windows' accessible interfaces written out as hidden HTML beside the page's canvas: one
// element for each interface, with its role, name, description, value and states, in the
// interfaces' own order. Each change Qt reports rewrites what changed at the next turn of the
// event loop; the announcements (a notification shown anew, a new value) go to a live region.
// A click on a mirrored button or box, as a screen reader sends it, runs the control's own
// action once.
class PageMirror {
public:
    // The application is ready: its windows are written out.
    void start();
    void changed(QAccessibleEvent& event);

private:
    // What was last written for one interface, so that only changes reach the page.
    struct Written {
        emscripten::val element = emscripten::val::undefined();
        QString tag;
        std::map<QString, QString> attributes;
        QString text;
        bool seen = false;
    };

    struct News {
        QAccessible::Id source;
        QString text;
    };

    void scheduleSync();
    void sync();
    bool attach();
    void writeChildren(QAccessibleInterface& parent, emscripten::val& into);
    emscripten::val& write(QAccessibleInterface& node);
    void nameCanvas(QAccessibleInterface& root);
    void announce();

    bool syncPending_ = false;
    emscripten::val canvas_ = emscripten::val::undefined();
    emscripten::val windows_ = emscripten::val::undefined();
    emscripten::val news_ = emscripten::val::undefined();
    QString canvasName_;
    std::map<QAccessible::Id, Written> written_;
    std::vector<News> pendingNews_;
};

}  // namespace tremolanda
