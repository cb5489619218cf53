/*
 * Connects each table row's control to its handler, with context as the receiver, so the
 * connections end when context is destroyed. A control whose class lacks the row's signal stops
 * the program while connecting, not at a later click.
 */
#include "app/toolkit/HandlerTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <cstdlib>

namespace {

[[noreturn]] void WrongControl(const QObject* control) {
    qFatal("control %s has no such signal", qPrintable(control->objectName()));
    std::abort();
}

}  // namespace

void ConnectTable(QObject* context, std::span<const Binding> table) {
    for (const Binding& row : table) {
        switch (row.signal) {
            case UserSignal::Clicked: {
                auto* button = qobject_cast<QAbstractButton*>(row.control);
                if (!button) WrongControl(row.control);
                QObject::connect(button, &QAbstractButton::clicked, context, row.handler);
                break;
            }
            case UserSignal::Activated: {
                auto* combo = qobject_cast<QComboBox*>(row.control);
                if (!combo) WrongControl(row.control);
                // Activated fires only when the user picks an entry, not when code changes the
                // selection.
                QObject::connect(combo, &QComboBox::activated, context, row.handler);
                break;
            }
        }
    }
}
