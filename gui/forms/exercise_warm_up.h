#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace tremolanda {

// Once the title window has been painted, prepares in idle time what the exercise window
// needs when "ENTRA" opens it: its faces, in every width its captions' fit measures, with the
// glyphs of its captions, and its decoded pictures. One control at a time, so that a click on
// "ENTRA" waits for one small step at most; the exercise window itself is not made, and
// nothing on screen changes. A child of the title window, where it can be found.
class ExerciseWarmUp : public QObject {
    Q_OBJECT
public:
    explicit ExerciseWarmUp(QWidget& titleWindow);

signals:
    // It has gone through its whole table, and stopped.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();

    QPointer<QWidget> titleWindow_;
    QTimer idle_;
    std::size_t nextRow_ = 0;
    std::vector<QFont> faces_;  // kept loaded until the exercise window uses them
};

}  // namespace tremolanda
