#pragma once
// Turns a short text into hexadecimal digits mixed with a key, and back, so
// that a password kept in the settings store is not stored as plain text.
// The output stays readable by the other programs: do not change the scheme.
#include <QString>

// When `key` is empty it is first set to the text reversed.
QString EncodeSetting(QString &text, QString &key);
// Text that is not hexadecimal deciphers to an empty result.
QString DecodeSetting(QString &text, QString &key);

// The key for the stored CD-title server password: the setting
// "CddbPasswordKey", by default the key the programs always used.
QString CddbPasswordKey();
