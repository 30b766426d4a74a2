#include "platform/core/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QPixmap>

namespace {
// Two values are equal when they are, or when both read as the same text
// (a default given as int and a value stored as a string of digits, say).
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (!a.isValid() || !b.isValid())
        return false;
    if (a.canConvert<QString>() && b.canConvert<QString>() && a.metaType() != b.metaType())
        return a.toString() == b.toString();
    return false;
}
} // namespace

QVariant PropertyBag::ReadProperty(const QString &key, const QVariant &defaultValue) const
{
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? defaultValue : it.value();
}

void PropertyBag::WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    if (sameValue(value, defaultValue))
        m_entries.remove(key);
    else
        m_entries.insert(key, value);
}

void PropertyBag::PropertyChanged(const QString &key) const
{
    if (m_notice)
        m_notice(key);
}

QImage PictureOf(const QVariant &stored)
{
    if (stored.metaType() == QMetaType::fromType<QImage>())
        return stored.value<QImage>();
    if (stored.metaType() == QMetaType::fromType<QPixmap>())
        return stored.value<QPixmap>().toImage();
    return {};
}

QVariant StoredPicture(const QImage &picture)
{
    return picture.isNull() ? QVariant() : QVariant::fromValue(picture);
}

QFont FontOf(const QVariant &stored, const QFont &fallback)
{
    return stored.metaType() == QMetaType::fromType<QFont>() ? stored.value<QFont>() : fallback;
}
