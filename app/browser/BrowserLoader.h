#pragma once
// Loading the browser library on first use.

#include "app/browser/BrowserEngine.h"

// Loads the library (once) and returns its engine, or nullptr when it cannot be loaded.
BrowserEngine* LoadBrowserEngine();
