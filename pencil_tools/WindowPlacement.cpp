#include "pencil_tools/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace {

// Moves rect inside area, as far as its size lets it.
QRect Inside(QRect rect, const QRect& area)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

long long Covered(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

}  // namespace

QRect PlaceBeside(const QRect& owner, QSize size, const QRect& area, int gap)
{
    const std::array<QPoint, 4> beside{
        QPoint(owner.right() + 1 + gap, owner.top()),
        QPoint(owner.left() - gap - size.width(), owner.top()),
        QPoint(owner.left(), owner.bottom() + 1 + gap),
        QPoint(owner.left(), owner.top() - gap - size.height()),
    };
    // The first place that lies whole on the screen, its edge moved only along the owner's side.
    for (std::size_t i = 0; i < beside.size(); ++i) {
        const QRect wanted(beside[i], size);
        const QRect placed = Inside(wanted, area);
        const bool sideways = i < 2;
        const bool kept = sideways ? placed.left() == wanted.left() : placed.top() == wanted.top();
        if (kept && area.contains(placed) && Covered(placed, owner) == 0)
            return placed;
    }
    // No room: the place moved inside the screen that covers the least, the right first among equals.
    QRect best = Inside(QRect(beside[0], size), area);
    for (const QPoint& at : beside) {
        const QRect placed = Inside(QRect(at, size), area);
        if (Covered(placed, owner) < Covered(best, owner))
            best = placed;
    }
    return best;
}
