#include "app/browser/GlobalShareContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QtGlobal>

// Exported by QtGui 6 but declared only in its private header qopenglcontext_p.h. This is the
// single place where the program depends on it; QtWebEngine does the same when it is linked into
// the executable and initialised before the application object.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

void EnsureGlobalShareContext() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qt_gl_global_share_context() != nullptr || QCoreApplication::instance() == nullptr) return;
    // Owned by the application object, so it outlives every view and the engine's own clean-up.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    // Without a display (the offscreen platform) create() fails; the engine then falls back to
    // software rendering, but it still needs a context object to query, so it is set either way.
    if (!context->create())
        qInfo("browser: no OpenGL context available, the web engine renders in software");
    qt_gl_set_global_share_context(context);
}
