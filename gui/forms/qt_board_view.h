#pragma once

#include "board_view.h"

#include <QWidget>

#include <map>
#include <utility>

namespace tremolanda {

// The drill's operations carried out on the real controls of the exercise window. Each
// changes exactly one property of one control; a control the drill cannot address, a value
// no box can hold, or focus on a control that cannot take it throws.
class QtBoardView final : public BoardView {
public:
    explicit QtBoardView(std::map<Control, QWidget*> controls) : controls_(std::move(controls)) {}

    // The widget behind a control; throws for one the window does not have.
    QWidget& widget(Control control) const;
    // The same, or nullptr.
    QWidget* find(Control control) const;

    void SetCaption(Control control, std::string_view text) override;
    void SetText(Control control, std::string_view text) override;
    void SetForeColor(Control control, Colour colour) override;
    void SetValue(Control box, std::int16_t value) override;
    std::int16_t GetValue(Control box) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;

private:
    template <class Widget> Widget& widgetAs(Control control) const;

    std::map<Control, QWidget*> controls_;
};

}  // namespace tremolanda
