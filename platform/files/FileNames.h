#pragma once
// File names as the system has them: bytes, which are UTF-8 text as a rule
// but need not be (a name from an old archive or another system's disk).
// Such a name must still open, so it is carried as text without loss: every
// byte that is no part of valid UTF-8 becomes a lone low surrogate
// (U+DC80 to U+DCFF), and turns back into that byte on the way out. Names
// that are valid UTF-8 are the same text as Qt's own decoding gives.
//
// Qt's file classes encode names their own way and lose such bytes: a name
// that may hold them is opened through NameBytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace files {

// The name's bytes as text; NameBytes(NameFromBytes(b)) == b for any bytes.
QString NameFromBytes(QByteArrayView bytes);
// The bytes of a name made by NameFromBytes (or any text, as UTF-8).
QByteArray NameBytes(QStringView name);
// Whether the text holds a byte that is no UTF-8 (Qt's classes cannot open it).
bool HoldsForeignBytes(QStringView name);
// The process's current folder, by its bytes (empty when it cannot be read).
QString CurrentFolder();

} // namespace files
