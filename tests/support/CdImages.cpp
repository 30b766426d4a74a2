#include "tests/support/CdImages.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>
#include <numbers>

namespace support {

namespace {
constexpr int SamplesPerSector = cd::BytesPerFrame / 4;

int toBcd(int n)
{
    return (n / 10) * 16 + n % 10;
}

QByteArray audioSector(int frequency, qint64 &sample)
{
    QByteArray sector(cd::BytesPerFrame, Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(sector.data());
    for (int i = 0; i < SamplesPerSector; ++i, ++sample) {
        const auto value = static_cast<qint16>(
            std::lround(0.3 * 32767 * std::sin(2 * std::numbers::pi * frequency * double(sample) / 44100.0)));
        out[2 * i] = value;
        out[2 * i + 1] = value;
    }
    return sector;
}

// A MODE1 sector: sync, header with its address, zero data and no checksums.
QByteArray dataSector(int sector)
{
    QByteArray bytes(cd::BytesPerFrame, '\0');
    for (int i = 1; i <= 10; ++i)
        bytes[i] = char(0xff);
    const int address = sector + cd::AddressOffset;
    bytes[12] = char(toBcd(address / (60 * cd::FramesPerSecond)));
    bytes[13] = char(toBcd(address / cd::FramesPerSecond % 60));
    bytes[14] = char(toBcd(address % cd::FramesPerSecond));
    bytes[15] = 1;
    return bytes;
}

QString cueTime(int sector)
{
    return QString::asprintf("%02d:%02d:%02d", sector / (60 * cd::FramesPerSecond), sector / cd::FramesPerSecond % 60,
                             sector % cd::FramesPerSecond);
}
} // namespace

CdImage CdImageFolder::make(const QString &name, const CdImageSpec &spec)
{
    QString error;
    const std::optional<CdImage> image = MakeAudioCdImage(m_dir.path(), name, spec, &error);
    EXPECT_TRUE(image) << name.toStdString() << ": " << error.toStdString();
    return image.value_or(CdImage{});
}

int CdImageToneHz(int track)
{
    return 300 + 50 * track;
}

void CdImage::addTo(FakeDriveSource &source) const
{
    source.list.push_back(record);
    source.audioDiscs.insert(record.path);
}

cd::TableOfContents CdImage::toc() const
{
    std::vector<cd::TocEntry> entries;
    for (std::size_t i = 0; i < starts.size(); ++i)
        entries.push_back({int(i) + 1, starts[i], audio[i]});
    return *cd::TableOfContents::fromEntries(entries, leadOut);
}

std::optional<CdImage> MakeAudioCdImage(const QString &folder, const QString &name, const CdImageSpec &spec,
                                        QString *error)
{
    CdImage image;
    image.binPath = QDir(folder).filePath(name + QStringLiteral(".bin"));
    image.cuePath = QDir(folder).filePath(name + QStringLiteral(".cue"));
    QFile bin(image.binPath);
    if (!bin.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("cannot write ") + image.binPath;
        return std::nullopt;
    }
    struct Part {
        bool audio;
        int sectors;
    };
    std::vector<Part> parts;
    const int dataSectors = int(std::lround(spec.dataSeconds * cd::FramesPerSecond));
    if (spec.dataTrack == CdDataTrack::First)
        parts.push_back({false, dataSectors});
    for (const double seconds : spec.trackSeconds)
        parts.push_back({true, std::max(1, int(std::lround(seconds * cd::FramesPerSecond)))});
    if (spec.dataTrack == CdDataTrack::Last)
        parts.push_back({false, dataSectors});

    QString cue = QStringLiteral("FILE \"%1.bin\" BINARY\n").arg(name);
    int sector = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int number = int(i) + 1;
        cue += QStringLiteral("  TRACK %1 %2\n    INDEX 01 %3\n")
                   .arg(number, 2, 10, QLatin1Char('0'))
                   .arg(parts[i].audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1/2352"), cueTime(sector));
        image.starts.push_back(sector);
        image.lengths.push_back(parts[i].sectors);
        image.audio.push_back(parts[i].audio);
        qint64 sample = 0;
        for (int s = 0; s < parts[i].sectors; ++s, ++sector) {
            const QByteArray bytes = parts[i].audio ? audioSector(CdImageToneHz(number), sample) : dataSector(sector);
            if (bin.write(bytes) != bytes.size()) {
                if (error)
                    *error = QStringLiteral("cannot write ") + image.binPath;
                return std::nullopt;
            }
        }
    }
    image.leadOut = sector;
    bin.close();
    QFile sheet(image.cuePath);
    if (!sheet.open(QIODevice::WriteOnly | QIODevice::Truncate) || sheet.write(cue.toUtf8()) != cue.toUtf8().size()) {
        if (error)
            *error = QStringLiteral("cannot write ") + image.cuePath;
        return std::nullopt;
    }
    image.record = FakeDriveSource::drive(image.cuePath, drivetype::CdRom, true, QStringLiteral("Audio CD"));
    image.record.device = image.cuePath;
    image.record.fileSystem = QStringLiteral("cdda");
    return image;
}

bool FakeDoor::open()
{
    ++opened;
    m_open = true;
    return true;
}

bool FakeDoor::close()
{
    ++closed;
    m_open = false;
    return true;
}

struct FakeDoors::Private {
    std::mutex mutex;
    QMap<QString, std::shared_ptr<FakeDoor>> doors;

    std::shared_ptr<FakeDoor> door(const QString &path)
    {
        std::lock_guard lock(mutex);
        auto &door = doors[path];
        if (!door)
            door = std::make_shared<FakeDoor>();
        return door;
    }
};

FakeDoors::FakeDoors() : d(std::make_shared<Private>())
{
    cd::SetDoorFactory([d = d](const QString &path) -> std::shared_ptr<cd::Door> { return d->door(path); });
}

FakeDoors::~FakeDoors()
{
    cd::SetDoorFactory(nullptr);
}

std::shared_ptr<FakeDoor> FakeDoors::door(const QString &devicePath)
{
    return d->door(devicePath);
}

} // namespace support
