#pragma once
// A multi-line edit box. Tab moves the focus on, as in every dialog, and never types a tab into
// an address. Long lines wrap anywhere: looking for word breaks in one unbroken line of a long
// address costs time that grows with the square of its length, which froze the window.
// An input box holds one address: Return inserts no line break there.

#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    enum class Role { Input, Result };
    TextBox(Role role, const QString& text, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Role m_role;
};
