// Feeds arbitrary bytes to the owner's reader of hand-over requests, in
// pieces of a size the input chooses, and what it takes to the command
// grammar of the player program.
#include "platform/files/FileNames.h"
#include "platform/presence/CommandFrame.h"
#include "tessivo/core/LaunchCommand.h"
#include "tests/fuzz/Require.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {
void checkCommand(const QString &command)
{
    using tessivo::LaunchTest;
    const auto noDrive = [](const QString &) { return false; };
    const LaunchTest test = tessivo::ClassifyLaunchCommand(command, noDrive);
    require(test == tessivo::ClassifyLaunchCommand(command, noDrive));
    require((test == LaunchTest::None) == command.isEmpty());
    require((test == LaunchTest::DataFile) == tessivo::NamesDataFile(command));
    if (test == LaunchTest::WebAddress)
        require(tessivo::IsWebAddress(command));
    const QString stripped = tessivo::StripCommandQuotes(command);
    require(stripped.size() <= command.size() && stripped.size() + 2 >= command.size());
    const QString started =
        tessivo::CommandFromArguments(command.split(QLatin1Char('\n')), QStringLiteral("/nonexistent"));
    require(!started.endsWith(QLatin1Char('/')) || command.endsWith(QLatin1String("//")));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    presence::RequestReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        reader.feed(bytes.mid(at, step));
    switch (reader.state()) {
    case presence::RequestReader::State::Command: {
        const QByteArray payload = files::NameBytes(reader.commandText());
        require(payload.size() <= presence::MaxCommandBytes && !payload.contains('\0'));
        require(presence::ValidCommandId(reader.commandId()));
        // What was taken is exactly what a sender writes for it.
        require(presence::CommandFrame(reader.commandId(), reader.commandText()) == bytes);
        checkCommand(reader.commandText());
        break;
    }
    case presence::RequestReader::State::Line:
        require(reader.line().size() <= presence::MaxRequestLineLength && !reader.line().contains('\n'));
        break;
    case presence::RequestReader::State::Refused:
        require(reader.refusal()[0] != '\0' && reader.commandText().isEmpty());
        break;
    case presence::RequestReader::State::Incomplete:
        require(bytes.size() <= presence::MaxRequestLineLength + 24 + presence::MaxCommandBytes);
        break;
    }
    // Any text at all, as a start's arguments would bring it.
    checkCommand(QString::fromUtf8(bytes.left(4096)));
    return 0;
}
