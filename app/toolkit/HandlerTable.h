#pragma once
// A window's handlers as data: which control's signal runs which handler. Only signals of the
// user's own actions are offered, so a property written by the program runs no handler.

#include <QObject>
#include <functional>
#include <span>

enum class UserSignal {
    Clicked,    // a button's click (QAbstractButton::clicked)
    Activated,  // an item chosen from a combo box (QComboBox::activated)
};

struct Binding {
    QObject* control;
    UserSignal signal;
    std::function<void()> handler;
};

// Connects every row; the handlers run in context's thread and stop with context.
void ConnectTable(QObject* context, std::span<const Binding> table);
