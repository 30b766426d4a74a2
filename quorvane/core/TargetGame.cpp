#include "quorvane/core/TargetGame.h"

#include <QRandomGenerator>

#include <algorithm>

namespace quorvane {

TargetGame::TargetGame(QSize field, int radius, Random random)
    : m_field(field), m_radius(std::max(1, radius)), m_random(std::move(random))
{
    NewGame();
}

void TargetGame::NewGame()
{
    m_hits = 0;
    m_holes.clear();
    Jump();
}

void TargetGame::Jump()
{
    auto place = [this](int length) {
        const int free = length - 2 * m_radius;
        if (free <= 0 || !m_random)
            return length / 2;
        return m_radius + std::clamp(m_random(free + 1), 0, free);
    };
    // Across first, then down: one draw after the other.
    const int x = place(m_field.width());
    const int y = place(m_field.height());
    m_centre = QPoint(x, y);
}

void TargetGame::Resize(QSize field)
{
    m_field = field;
    auto keep = [this](int at, int length) {
        return length <= 2 * m_radius ? length / 2 : std::clamp(at, m_radius, length - m_radius);
    };
    m_centre = QPoint(keep(m_centre.x(), m_field.width()), keep(m_centre.y(), m_field.height()));
}

TargetGame::Shot TargetGame::Fire(QPoint at)
{
    if (Over())
        return Shot::Ignored;
    m_holes.append(at);
    const QPoint d = at - m_centre;
    const bool hit = qint64(d.x()) * d.x() + qint64(d.y()) * d.y() <= qint64(m_radius) * m_radius;
    if (hit)
        ++m_hits;
    return hit ? Shot::Hit : Shot::Miss;
}

QString TargetGame::Score() const
{
    return QStringLiteral("Hits: %1 of %2").arg(m_hits).arg(Shots());
}

TargetGame::Random SystemRandom()
{
    return [](int bound) { return bound <= 0 ? 0 : int(QRandomGenerator::global()->bounded(bound)); };
}

} // namespace quorvane
