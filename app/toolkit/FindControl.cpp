/*
 * Searches the widget tree by object name. At each parent the direct children are compared before
 * any of their subtrees is entered, so of two controls with one name the direct child is found
 * first.
 */
#include "app/toolkit/FindControl.h"

#include <QtGlobal>
#include <cstdlib>

namespace {

QWidget* FindIn(QWidget* parent, const QString& name) {
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && widget->objectName() == name) return widget;
    }
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        if (QWidget* found = FindIn(widget, name)) return found;
    }
    return nullptr;
}

}  // namespace

QWidget* FindControl(QWidget* window, const char* name) {
    if (!window || !name) return nullptr;
    return FindIn(window, QString::fromUtf8(name));
}

void ControlMissing(const char* name, const char* type) {
    qFatal("the layout has no control %s of type %s", name, type);
    // Keeps the [[noreturn]] promise even if qFatal should return.
    std::abort();
}
