#include "app/browser/GlobalShareContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QString>
#include <QtGlobal>

// Exported by QtGui 6 but declared only in its private header qopenglcontext_p.h. This is the
// single place where the program depends on it; QtWebEngine does the same when it is linked into
// the executable and initialised before the application object.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Qt warns that the attribute belongs before the application object. Set later on purpose (so
// that start-up does not load the GL stack), it works, so that one warning is left out.
void DropLateAttributeWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("AA_ShareOpenGLContexts")) &&
        message.contains(QLatin1String("must be set before QCoreApplication")))
        return;
    if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
}

void SetShareAttribute() {
    if (QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) return;
    g_previousHandler = qInstallMessageHandler(DropLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

}  // namespace

void EnsureGlobalShareContext() {
    SetShareAttribute();
    if (qt_gl_global_share_context() != nullptr || QCoreApplication::instance() == nullptr) return;
    // Owned by the application object, so it outlives every view and the engine's own clean-up.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    // Without a display (the offscreen platform) create() fails; the engine then falls back to
    // software rendering, but it still needs a context object to query, so it is set either way.
    if (!context->create())
        qInfo("browser: no OpenGL context available, the web engine renders in software");
    qt_gl_set_global_share_context(context);
}
