/*
 * Toggles between two states; a partially checked box goes to unchecked.
 */
#include "answer_box.h"

namespace tremolanda {

void AnswerBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace tremolanda
