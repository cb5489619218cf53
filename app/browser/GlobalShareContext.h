#pragma once
// Qt WebEngine renders through a global OpenGL share context that Qt normally creates at
// start-up when Qt::AA_ShareOpenGLContexts is set. Creating it at start-up loads the whole GL
// stack, so we create it only just before the engine library is loaded.

// Creates the global share context once (when none exists) and sets Qt::AA_ShareOpenGLContexts.
// Must run on the GUI thread after QGuiApplication exists.
void EnsureGlobalShareContext();
