#pragma once
// Reads the whole body at an address through the WinINet stand-in, in reads of at most 1000
// bytes, running processPendingEvents before each read. Never fails: returns what was read.

#include <functional>

#include "text/Text.h"

Text FetchUrlText(const Text& address, const std::function<void()>& processPendingEvents);
