#pragma once
// The conversions of a received body that the Changba road applies before it reads the body.

#include "text/Text.h"

// A received body brought into the system code page (GB18030, a superset of GBK) with its ASCII
// bytes intact: valid UTF-8 is converted from UTF-8, anything else is taken as already in it.
Bytes ConvertBodyBytes(const Bytes& body);
Text ConvertBodyText(const Text& body);
