#pragma once

#include <QWidget>

#include <memory>

namespace tremolanda {

class Form1;

// The title window: the run starts here, and "ENTRA" opens the exercise window.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    // The exercise window, once "ENTRA" has loaded it.
    Form1* form1() const { return form1_.get(); }

    void setVisible(bool visible) override;

signals:
    // The title window's close box, or the end of the run in the exercise window.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Command1_Click();

    std::unique_ptr<Form1> form1_;
    bool placed_ = false;
};

}  // namespace tremolanda
