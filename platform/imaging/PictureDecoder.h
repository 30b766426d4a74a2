#pragma once
// The picture decoder of the suite: every picture file of the picture lists
// becomes a QImage here. Qt's readers (with the Qt image-format plugins) read
// BMP (also DIB and RLE), PNG, MNG, JPEG, GIF, TIFF (also JFX and XIF), ICO,
// CUR and XBM; PCX is read by our own decoder, WMF and EMF are drawn through
// SVG. Decode works on any thread and never touches the clipboard.
//
// PictureDecoder decodes a page of pictures at once on a pool of workers and
// hands the results back in page order on the caller's thread.
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <vector>

namespace imaging {

// The most one decode may allocate for its picture.
inline constexpr int AllocationLimitMiB = 256;

struct Picture {
    QImage image;      // null when !ok
    QSize naturalSize; // the picture's own size, before any fitting
    int frameCount = 0;
    bool ok = false;
    // Refused for its size (over the allocation limit or the caller's
    // limit), not for being damaged: the callers say that it is too large.
    bool tooLarge = false;
};

// Limits of a caller on the picture's own size (0: none), checked on the
// file's header before anything is allocated.
struct SizeLimit {
    int maxSide = 0;
    qint64 maxPixels = 0;
    bool allows(QSize size) const;
};

// Decodes the first picture (frame, page) of the file. With a valid `fit`, a
// picture larger than it comes back scaled to fit inside it, keeping its
// aspect: JPEG by scaling in the decoder, the others after decoding. A file
// that is not a regular file, cannot be read, is cut short, holds no picture
// or a picture over `limit` gives ok false (tooLarge for the last). PNGs of
// 16 bits a channel come back at 8 bits a channel.
Picture Decode(const QString &path, QSize fit = QSize(), SizeLimit limit = SizeLimit());

// The three roads of the album program's picture loading, chosen by the first
// three characters of the file's extension.
enum class Loader {
    Decoder,  // png, mng, jpg, jpe, bmp, xbm, gif
    Imaging,  // tif, jfx, pcx, xif
    Standard, // anything else (dib, rle, wmf, emf, ico, cur, no extension)
};
Loader LoaderFor(const QString &path);
// The road of an extension's first three characters ("jpe", "tif" ...), for
// callers that take the extension their own way.
Loader LoaderForKey(const QString &key);

class PictureDecoder : public QObject {
    Q_OBJECT
public:
    // `workers` 0 takes one worker per core.
    explicit PictureDecoder(QObject *parent = nullptr, int workers = 0);
    // Drops what has not been delivered and waits for the workers.
    ~PictureDecoder() override;

    // Starts decoding every path at once; pictureDecoded arrives for index 0,
    // 1, ... in that order on the thread of `context` (call this from that
    // thread), then pageDecoded. A newer page drops what the older one has not
    // delivered yet. Answers the page's number.
    int DecodePage(const QStringList &paths, QSize fit, QObject *context);
    // Drops the current page's undelivered results (the layout changed).
    void DropPage();

    int workerCount() const;
    // Full-size pictures held by the workers at once, at most, since the last reset.
    int peakFullSizePictures() const;
    void resetPeakFullSizePictures();

signals:
    void pictureDecoded(int page, int index, const imaging::Picture &picture);
    void pageDecoded(int page);

private:
    void deliver(int page, int index, Picture picture);

    struct Page {
        int number = 0;
        std::vector<std::optional<Picture>> results;
        int next = 0;
    };

    QThreadPool m_pool;
    std::atomic<int> m_current{0};
    std::atomic<int> m_fullSizeNow{0};
    std::atomic<int> m_fullSizePeak{0};
    Page m_page;
};

namespace detail {
// Counts the full-size pictures a decode holds while it fits them.
struct FullSizeCounter {
    std::atomic<int> *now = nullptr;
    std::atomic<int> *peak = nullptr;
};
Picture Decode(const QString &path, QSize fit, SizeLimit limit, FullSizeCounter counter);
// Whether a bitmap file of `size` bytes holds all the pixel data that its
// header (`head`, the file's first bytes) promises; a header promising more
// than any file can hold is refused.
bool BmpComplete(const QByteArray &head, qint64 size);
} // namespace detail

} // namespace imaging

Q_DECLARE_METATYPE(imaging::Picture)
