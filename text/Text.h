#pragma once
// The program's text model.
//
// Text: bytes in the GBK / GB18030 code page, never holding a NUL byte. Positions count bytes
// from 1; a search that finds nothing yields -1.
// Bytes: a counted run of bytes of any value, NUL included, as a page arrives from the network.
// TextList: the parts made by SplitText, part 1 at index 0.

#include <string>
#include <vector>

using Text = std::string;
using Bytes = std::vector<unsigned char>;
using TextList = std::vector<Text>;
