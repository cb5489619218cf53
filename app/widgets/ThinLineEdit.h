#pragma once
// A single-line edit box edged by one thin grey line, drawn the same under every style.

#include <QLineEdit>

class ThinLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit ThinLineEdit(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
