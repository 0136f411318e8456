/*
 * Builds a control's name from its kind and, for the three indexed kinds, its index: in brackets
 * for Check1 and Label3, directly after the word for Image.
 */
#include "control_name.h"

namespace tremolanda {

std::string controlName(Control control)
{
    switch (control.kind) {
    case ControlKind::Label2: return "Label2";
    case ControlKind::Label30: return "Label30";
    case ControlKind::Text1: return "Text1";
    case ControlKind::Command1: return "Command1";
    case ControlKind::Command2: return "Command2";
    case ControlKind::Check1: return "Check1(" + std::to_string(control.index) + ")";
    case ControlKind::Label3: return "Label3(" + std::to_string(control.index) + ")";
    case ControlKind::Image: return "Image" + std::to_string(control.index);
    }
    // Reached only if kind holds a value outside the enumerators.
    return "?";
}

}  // namespace tremolanda
