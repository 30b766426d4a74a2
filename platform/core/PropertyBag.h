#pragma once
// The stored design settings of a control, kept by its host window:
// one entry per setting under a text key. An entry equal to its default is
// not written, a missing entry reads as the default, and every change
// reaches the host through the change notice.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QFont;
class QImage;

// Pictures kept as stored properties: a null picture is stored as nothing
// (so that it equals the default), and a stored QImage or QPixmap reads back
// as an image.
QImage PictureOf(const QVariant &stored);
QVariant StoredPicture(const QImage &picture);

// A stored font, or `fallback` when what is stored is not a font.
QFont FontOf(const QVariant &stored, const QFont &fallback);

class PropertyBag {
public:
    using ChangeNotice = std::function<void(const QString &key)>;

    // The stored value of `key`, or `defaultValue` when none is stored.
    QVariant ReadProperty(const QString &key, const QVariant &defaultValue = {}) const;

    // Stores `value` under `key`; a value equal to its default removes the entry.
    void WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue = {});

    bool contains(const QString &key) const { return m_entries.contains(key); }
    QStringList keys() const { return m_entries.keys(); }
    void clear() { m_entries.clear(); }

    // The host hears of every changed property through this notice.
    void setChangeNotice(ChangeNotice notice) { m_notice = std::move(notice); }
    void PropertyChanged(const QString &key) const;

private:
    QMap<QString, QVariant> m_entries;
    ChangeNotice m_notice;
};
