#pragma once
// The browser's own history of addresses typed into its address box, kept
// in its profile folder as the file "TypedAddresses": one address a line
// (UTF-8), the most recent first, each once, at most MaxTypedAddresses. The
// file is the user's alone (0600) and is replaced whole at each change, so
// that a reader never sees half of it.
#include <QString>
#include <QStringList>

namespace tessivo {

constexpr int MaxTypedAddresses = 99;

// The history's file in a profile folder.
QString TypedAddressesFile(const QString &profileFolder);

// The addresses, most recent first; none when there is no file. Lines that
// are empty or hold control characters are passed over, and a line after
// the first MaxTypedAddresses addresses is not read.
QStringList ReadTypedAddresses(const QString &file);

// Puts the address first (the same address further down goes); the oldest
// beyond MaxTypedAddresses go. An empty address or one with control
// characters is not kept. False, logged, when the file could not be written.
bool RecordTypedAddress(const QString &file, const QString &address);

// Empties the history (the file goes); false when it stays.
bool ClearTypedAddresses(const QString &file);

} // namespace tessivo
