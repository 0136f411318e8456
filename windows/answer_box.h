#pragma once

#include <QCheckBox>

namespace tremolanda {

// An answer box: the program may grey it, but the pupil's clicks and Space only ever tick
// and untick it; a grey box unticks.
class AnswerBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

}  // namespace tremolanda
