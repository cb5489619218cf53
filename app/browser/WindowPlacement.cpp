/*
 * Tries the spots to the right, below, left and above the owner in that order, pulls each back
 * inside the free area and only then measures how much of the owner it covers.
 */
#include "app/browser/WindowPlacement.h"

#include <QtGlobal>
#include <array>

namespace {

constexpr int kGap = 8;

// QRect's right() and bottom() are the last pixels inside, hence the + 1: in an area 1920 wide
// from 0, a window 300 wide gets x up to 1919 + 1 - 300 = 1620.
QPoint Clamp(const QPoint& corner, const QSize& size, const QRect& available) {
    // A window larger than the screen keeps its top-left corner on it.
    const int x = qMax(available.left(), qMin(corner.x(), available.right() + 1 - size.width()));
    const int y = qMax(available.top(), qMin(corner.y(), available.bottom() + 1 - size.height()));
    return {x, y};
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available) {
    const std::array<QPoint, 4> sides{
        QPoint(owner.right() + 1 + kGap, owner.top()),
        QPoint(owner.left(), owner.bottom() + 1 + kGap),
        QPoint(owner.left() - kGap - size.width(), owner.top()),
        QPoint(owner.left(), owner.top() - kGap - size.height()),
    };
    QPoint best;
    qint64 bestOverlap = -1;
    for (const QPoint& side : sides) {
        const QPoint corner = Clamp(side, size, available);
        const qint64 overlap = Overlap(QRect(corner, size), owner);
        if (overlap == 0) return corner;
        // A tie keeps the earlier side.
        if (bestOverlap < 0 || overlap < bestOverlap) {
            best = corner;
            bestOverlap = overlap;
        }
    }
    return best;
}
