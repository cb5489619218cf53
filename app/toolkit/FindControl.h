#pragma once
// Finding a window's controls by layout name. The windows look their controls up once, when
// they are built; tests find them the same way.

#include <QHash>
#include <QString>
#include <QWidget>

// A window's controls by layout name, as its layout builder made them.
using ControlIndex = QHash<QString, QWidget*>;

// The control of window named name (layout name, UTF-8); controls of other windows opened
// over it (dialogs are its children) are not searched. nullptr when there is none.
QWidget* FindControl(QWidget* window, const char* name);
template <typename T>
T* FindControlAs(QWidget* window, const char* name) {
    return qobject_cast<T*>(FindControl(window, name));
}

// Stops the program when window has no control name of type T: a layout table and the code
// that uses it disagree, which no user action can mend.
[[noreturn]] void ControlMissing(const char* name, const char* type);
template <typename T>
T* RequireControl(QWidget* window, const char* name) {
    T* control = FindControlAs<T>(window, name);
    if (!control) ControlMissing(name, T::staticMetaObject.className());
    return control;
}
