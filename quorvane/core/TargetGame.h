#pragma once
// The target game's rules, without any window: a bull's-eye of a fixed
// radius jumps to a random place inside the field (the shown picture) once
// a second; each click is a shot that leaves a hole where it landed and
// hits when it lands within the bull's-eye. A game is ten shots; later
// shots are ignored until a new game. The random source is given, so that
// tests can choose the places.
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

namespace quorvane {

class TargetGame {
public:
    static constexpr int ShotsPerGame = 10;
    // A draw from 0 to bound - 1.
    using Random = std::function<int(int bound)>;

    enum class Shot { Hit, Miss, Ignored };

    TargetGame(QSize field, int radius, Random random);

    // A new game: no shots, no holes, the bull's-eye at a new place.
    void NewGame();
    // The bull's-eye to a new place wholly inside the field (the field's
    // centre when the field is smaller than the bull's-eye).
    void Jump();
    // The field changed size: the holes stay where they are, the bull's-eye
    // is kept inside.
    void Resize(QSize field);

    Shot Fire(QPoint at);

    QPoint Centre() const { return m_centre; }
    int Radius() const { return m_radius; }
    QSize Field() const { return m_field; }
    int Hits() const { return m_hits; }
    int Shots() const { return int(m_holes.size()); }
    bool Over() const { return Shots() >= ShotsPerGame; }
    const QList<QPoint> &Holes() const { return m_holes; }
    // "Hits: n of m", m the shots fired.
    QString Score() const;

private:
    QSize m_field;
    int m_radius;
    Random m_random;
    QPoint m_centre;
    int m_hits = 0;
    QList<QPoint> m_holes;
};

// A random source for the game from the system's generator.
TargetGame::Random SystemRandom();

} // namespace quorvane
