/*
 * Both public functions share one helper that finds the left marker, then the right one after it,
 * and cuts what lies between.
 */
#include "text/TextBetween.h"

#include "text/TextToolkit.h"

namespace {

Text Between(const Text& text, const Text& left, const Text& right, int start, bool ignoreCase,
             int* foundPosition) {
    int found = -1;
    Text result;
    const int a = FindText(text, left, start, ignoreCase);
    if (a != -1) {
        // A right marker that begins inside or before the left one is never taken.
        const int p = a + TextLength(left);
        const int b = FindText(text, right, p, ignoreCase);
        if (b != -1) {
            found = p;
            // For "a=1&b=2" with markers "a=" and "&", p is 3 and b is 4, so one byte is cut.
            result = MidText(text, p, b - p);
        }
    }
    // Written on failure too, so the caller's old value never survives.
    if (foundPosition != nullptr) {
        *foundPosition = found;
    }
    return result;
}

}  // namespace

Text TextBetween(const Text& text, const Text& left, const Text& right, int start,
                 int* foundPosition) {
    return Between(text, left, right, start, false, foundPosition);
}

Text TextBetweenNoCase(const Text& text, const Text& left, const Text& right, int start) {
    return Between(text, left, right, start, true, nullptr);
}
